// The options and arguments of one verb, parsed from argv's bytes as given, with the verb's help text.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace dxfcut {

// One option: its names without dashes ("h", "help"), its line in the help, and the name of its value
// when it takes one.
class CommandLineOption {
public:
    CommandLineOption(std::string name, std::string description, std::string valueName = {});
    CommandLineOption(std::initializer_list<std::string> names, std::string description, std::string valueName = {});

    const std::vector<std::string>& names() const { return m_names; }
    const std::string& description() const { return m_description; }
    const std::string& valueName() const { return m_valueName; }
    bool takesValue() const { return !m_valueName.empty(); }

private:
    std::vector<std::string> m_names;
    std::string m_description;
    std::string m_valueName;
};

// Options and positional arguments in any order: "--name value", "--name=value", short names run together
// ("-h"), and "--" before arguments that begin with a dash. A value given twice counts as the last one.
class CommandLineParser {
public:
    void setApplicationDescription(std::string description) { m_description = std::move(description); }
    void addPositionalArgument(std::string name, std::string description, std::string syntax);
    void addOptions(std::initializer_list<CommandLineOption> options);

    // `arguments` begins with the program's name; false, with errorText() saying why, on an unknown option
    // or a missing or unexpected value.
    bool parse(const std::vector<std::string>& arguments);
    bool isSet(const CommandLineOption& option) const;
    // The option's last value; empty when it was not given.
    std::string value(const CommandLineOption& option) const;
    // The arguments that are no option, the verb first.
    const std::vector<std::string>& positionalArguments() const { return m_positional; }
    const std::string& errorText() const { return m_error; }
    std::string helpText() const;

private:
    struct Positional {
        std::string name;
        std::string description;
        std::string syntax;
    };
    struct Given {
        std::size_t option;
        std::string value;
    };

    const CommandLineOption* find(const std::string& name, std::size_t& index) const;
    bool takeLong(const std::vector<std::string>& arguments, std::size_t& at);
    bool takeShort(const std::vector<std::string>& arguments, std::size_t& at);
    bool takeValue(const std::vector<std::string>& arguments, std::size_t& at, std::size_t option,
                   const std::string& shownName);
    bool fail(std::string text);

    std::string m_description;
    std::vector<Positional> m_positionalHelp;
    std::vector<CommandLineOption> m_options;
    std::vector<Given> m_given;
    std::vector<std::string> m_positional;
    std::string m_error;
};

} // namespace dxfcut
