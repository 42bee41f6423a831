#pragma once

#include "display/outside_world.h"
#include "menu_demo/card_sum_demo.h"

#include <QWidget>
#include <memory>

class QPushButton;
class QTimer;

namespace app {

// The start-up window: the card-sum demonstration and the way to the explanation page, the
// drill and the end of the program.
class MenuWindow : public QWidget {
    Q_OBJECT

  public:
    MenuWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
               QWidget* parent = nullptr);
    ~MenuWindow() override;

    // Timer1's handler: a new set of three cards.
    void demoTick();

  private:
    void openExplanation();
    void openDrill();

    outside::RandomSource& random_;
    outside::TimeOfDay& timeOfDay_;
    std::unique_ptr<menu_demo::CardSumDemo> demo_;
    QTimer* timer1_;
};

} // namespace app
