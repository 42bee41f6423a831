#pragma once

#include <QDialog>

namespace explanation {

struct Example;

// The page of eight worked examples; each button shows its expression, the explanation, the
// expression without brackets and its two cards.
class ExplanationPage : public QDialog {
    Q_OBJECT

  public:
    explicit ExplanationPage(QWidget* parent = nullptr);

  private:
    void showExample(const Example& example);
};

} // namespace explanation
