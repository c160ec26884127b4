// The main window's status text: the parts of the read's report that fit its width, the whole in a tooltip.
#include "statuslabel.h"

#include "mainwindowlogic.h"

#include <QFontMetrics>

namespace dxfcut {

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent)
{
    // The label takes the width the bar gives it instead of growing with a long text past the window's edge.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
}

void StatusLabel::setReport(std::vector<std::string> parts, const std::string& details)
{
    m_parts = std::move(parts);
    m_details = QString::fromStdString(details);
    setToolTip(m_details);
    fit();
}

void StatusLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void StatusLabel::fit()
{
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    const auto fits = [&metrics, room](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text)) <= room;
    };
    const QString shown = QString::fromStdString(fittedStatus(m_parts, fits));
    setText(metrics.elidedText(shown, Qt::ElideRight, room));
}

} // namespace dxfcut
