#pragma once

#include <QDialog>

class QPushButton;

namespace display {
class PicturePanel;
}

namespace explanation {

struct Example;

// The page of eight worked examples; each button shows its expression, the explanation, the
// expression without brackets and its two cards.
class ExplanationPage : public QDialog {
    Q_OBJECT

  public:
    explicit ExplanationPage(QWidget* parent = nullptr);

  private:
    // The page's controls by role; the example buttons are found through the example table.
    struct Controls {
        explicit Controls(const QWidget& page);
        QPushButton& back; // to the menu
        display::PicturePanel& expression;
        display::PicturePanel& explanation;
        display::PicturePanel& rewritten;
        display::PicturePanel& leftCard;
        display::PicturePanel& rightCard;
    };

    void showExample(const Example& example);

    const Controls controls_;
};

} // namespace explanation
