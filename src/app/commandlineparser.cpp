// The options and arguments of one verb, parsed from argv's bytes as given, with the verb's help text.
#include "commandlineparser.h"

#include <algorithm>

namespace dxfcut {
namespace {

// The help's lines are folded at a terminal's usual width.
constexpr std::size_t kHelpWidth = 79;

std::string shownNames(const CommandLineOption& option)
{
    std::string text;
    for (const std::string& name : option.names()) {
        if (!text.empty())
            text += ", ";
        text += name.size() == 1 ? "-" : "--";
        text += name;
    }
    if (option.takesValue()) {
        text += " <";
        text += option.valueName();
        text += '>';
    }
    return text;
}

// One row of the help: the left column padded to `indent`, the description folded at word boundaries.
std::string helpRow(const std::string& left, const std::string& description, std::size_t indent)
{
    std::string row = "  " + left;
    row.append(indent - row.size(), ' ');
    std::size_t column = indent;
    std::size_t start = 0;
    while (start < description.size()) {
        std::size_t end = description.find(' ', start);
        if (end == std::string::npos)
            end = description.size();
        const std::string word = description.substr(start, end - start);
        if (column > indent && column + 1 + word.size() > kHelpWidth) {
            row += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            row += ' ';
            ++column;
        }
        row += word;
        column += word.size();
        start = end + 1;
    }
    return row + "\n";
}

} // namespace

CommandLineOption::CommandLineOption(std::string name, std::string description, std::string valueName)
    : m_names{std::move(name)}, m_description(std::move(description)), m_valueName(std::move(valueName))
{
}

CommandLineOption::CommandLineOption(std::initializer_list<std::string> names, std::string description,
                                     std::string valueName)
    : m_names(names), m_description(std::move(description)), m_valueName(std::move(valueName))
{
}

void CommandLineParser::addPositionalArgument(std::string name, std::string description, std::string syntax)
{
    m_positionalHelp.push_back({std::move(name), std::move(description), std::move(syntax)});
}

void CommandLineParser::addOptions(std::initializer_list<CommandLineOption> options)
{
    m_options.insert(m_options.end(), options.begin(), options.end());
}

bool CommandLineParser::parse(const std::vector<std::string>& arguments)
{
    m_given.clear();
    m_positional.clear();
    m_error.clear();
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "--") {
            m_positional.insert(m_positional.end(), arguments.begin() + std::ptrdiff_t(at) + 1, arguments.end());
            break;
        }
        if (argument.rfind("--", 0) == 0) {
            if (!takeLong(arguments, at))
                return false;
        } else if (argument.size() > 1 && argument.front() == '-') {
            if (!takeShort(arguments, at))
                return false;
        } else {
            m_positional.push_back(argument);
        }
    }
    return true;
}

bool CommandLineParser::takeLong(const std::vector<std::string>& arguments, std::size_t& at)
{
    const std::string& argument = arguments[at];
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    std::size_t index = 0;
    const CommandLineOption* option = find(name, index);
    if (!option)
        return fail("Unknown option '" + name + "'.");
    if (equals != std::string::npos) {
        if (!option->takesValue())
            return fail("Unexpected value after '--" + name + "'.");
        m_given.push_back({index, argument.substr(equals + 1)});
        return true;
    }
    if (!option->takesValue()) {
        m_given.push_back({index, {}});
        return true;
    }
    return takeValue(arguments, at, index, "--" + name);
}

// "-h", or several short names run together; a short name that takes a value takes the rest of the
// argument, or the next one.
bool CommandLineParser::takeShort(const std::vector<std::string>& arguments, std::size_t& at)
{
    const std::string& argument = arguments[at];
    for (std::size_t letter = 1; letter < argument.size(); ++letter) {
        const std::string name(1, argument[letter]);
        std::size_t index = 0;
        const CommandLineOption* option = find(name, index);
        if (!option)
            return fail("Unknown option '" + name + "'.");
        if (!option->takesValue()) {
            m_given.push_back({index, {}});
            continue;
        }
        if (letter + 1 < argument.size()) {
            m_given.push_back({index, argument.substr(letter + 1)});
            return true;
        }
        return takeValue(arguments, at, index, "-" + name);
    }
    return true;
}

bool CommandLineParser::takeValue(const std::vector<std::string>& arguments, std::size_t& at, std::size_t option,
                                  const std::string& shownName)
{
    if (at + 1 >= arguments.size())
        return fail("Missing value after '" + shownName + "'.");
    m_given.push_back({option, arguments[++at]});
    return true;
}

const CommandLineOption* CommandLineParser::find(const std::string& name, std::size_t& index) const
{
    for (index = 0; index < m_options.size(); ++index) {
        const std::vector<std::string>& names = m_options[index].names();
        if (std::find(names.begin(), names.end(), name) != names.end())
            return &m_options[index];
    }
    return nullptr;
}

bool CommandLineParser::isSet(const CommandLineOption& option) const
{
    std::size_t index = 0;
    if (!find(option.names().front(), index))
        return false;
    return std::any_of(m_given.begin(), m_given.end(), [index](const Given& given) { return given.option == index; });
}

std::string CommandLineParser::value(const CommandLineOption& option) const
{
    std::size_t index = 0;
    if (!find(option.names().front(), index))
        return {};
    for (auto given = m_given.rbegin(); given != m_given.rend(); ++given) {
        if (given->option == index)
            return given->value;
    }
    return {};
}

bool CommandLineParser::fail(std::string text)
{
    m_error = std::move(text);
    return false;
}

std::string CommandLineParser::helpText() const
{
    std::string usage = "Usage: dxfcut [options]";
    for (const Positional& positional : m_positionalHelp)
        usage += " " + positional.syntax;
    std::size_t indent = 0;
    for (const CommandLineOption& option : m_options)
        indent = std::max(indent, shownNames(option).size());
    for (const Positional& positional : m_positionalHelp)
        indent = std::max(indent, positional.name.size());
    indent += 4; // two blanks before the left column, two after the longest
    std::string text = usage + "\n" + (m_description.empty() ? "" : m_description + "\n") + "\nOptions:\n";
    for (const CommandLineOption& option : m_options)
        text += helpRow(shownNames(option), option.description(), indent);
    if (!m_positionalHelp.empty())
        text += "\nArguments:\n";
    for (const Positional& positional : m_positionalHelp)
        text += helpRow(positional.name, positional.description, indent);
    return text;
}

} // namespace dxfcut
