#pragma once

#include <QPushButton>

namespace display {

// A push button whose caption wraps onto more lines when it is wider than the button, so long
// captions on narrow buttons stay whole.
class CaptionButton : public QPushButton {
    Q_OBJECT

  public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace display
