// The transfer's pauses in 上傳: the operator's input waits, except a press of the stop button.
#pragma once

#include "sleeper.h"

#include <QObject>

class QWidget;

namespace dxfcut {

// Each pause is the window's own (which lets no input in), then the input that waited during it is
// delivered. During the pause and that delivery every mouse, key, wheel and touch event for a widget other
// than `stopButton` is dropped, in every window of the program: a click on the stop button is seen before
// the next line leaves, and nothing else can be started in the middle of a transfer. Between pauses the
// input is not filtered, so the boxes the transfer shows take their answers.
class StopButtonPauses : public QObject, public Sleeper {
public:
    StopButtonPauses(Sleeper& pauses, QWidget& stopButton) : m_pauses(pauses), m_stopButton(stopButton) {}

    void sleep(int milliseconds) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sleeper& m_pauses;
    QWidget& m_stopButton;
};

} // namespace dxfcut
