#pragma once

#include <QProxyStyle>

class QApplication;

namespace platform::qt {

/// Qt's Fusion look, with what a student working by keyboard needs of it: Alt leads into the menu
/// bar with its item highlighted, and the focus frame (platform::FocusFrame) stands out whatever
/// lies around the control.
class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

/// A focus frame follows the keyboard focus onto every button and field of the program's windows,
/// drawn around the control by ProgramStyle.
void showFocusFrames(QApplication& application);

}  // namespace platform::qt
