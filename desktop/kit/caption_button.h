#pragma once

#include <QPushButton>

namespace desktop {

// A push button whose caption wraps onto more lines when it is wider than the button, and is
// condensed where even the wrapped lines would be cut, so long captions on narrow buttons stay
// whole.
class CaptionButton : public QPushButton {
    Q_OBJECT

  public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

    // The horizontal scale the caption needs to show whole on the face; see fitted_text.h.
    double captionStretch() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The caption comes broken into its lines already: Qt centres them and never breaks them.
    static constexpr int captionFlags = Qt::AlignCenter;
    QRect captionArea(const class QStyleOptionButton& option) const;
};

// Enter, like Space, presses the focused button of the window: for windows where Enter has no
// meaning of its own. A key held down presses once.
void enterPressesFocusedButton(QWidget& window);

} // namespace desktop
