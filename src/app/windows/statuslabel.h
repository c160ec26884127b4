// The main window's status text: the parts of the read's report that fit its width, the whole in a tooltip.
#pragma once

#include <QLabel>

#include <string>
#include <vector>

namespace dxfcut {

// Shows as many parts as fit, most important first, and fits them again whenever its width changes; the
// whole report stays one hover (the tooltip) or one click of 詳細 away.
class StatusLabel : public QLabel {
public:
    explicit StatusLabel(QWidget* parent);
    // `parts` most important first; `details` the whole report, one figure a line.
    void setReport(std::vector<std::string> parts, const std::string& details);
    const QString& details() const { return m_details; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    std::vector<std::string> m_parts;
    QString m_details;
};

} // namespace dxfcut
