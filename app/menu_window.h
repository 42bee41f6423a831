#pragma once

#include "card_sum_demo.h"
#include "random_draw.h"
#include "time_of_day.h"

#include <QWidget>
#include <memory>

class QTimer;

namespace app {

// The start-up window: the card-sum demonstration and the way to the explanation page, the
// drill and the end of the program.
class MenuWindow : public QWidget {
    Q_OBJECT

  public:
    MenuWindow(display::RandomSource& random, drill::TimeOfDay& timeOfDay,
               QWidget* parent = nullptr);
    ~MenuWindow() override;

    // Timer1's handler: a new set of three cards.
    void demoTick();

  private:
    void openExplanation();
    void openDrill();

    display::RandomSource& random_;
    drill::TimeOfDay& timeOfDay_;
    std::unique_ptr<menu_demo::CardSumDemo> demo_;
    QTimer* timer1_;
};

} // namespace app
