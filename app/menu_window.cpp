#include "app/menu_window.h"

#include "display/layout_table.h"
#include "display/program_end.h"
#include "drill/drill_window.h"
#include "explanation/explanation_page.h"

#include <QPushButton>
#include <QTimer>

namespace app {

using namespace display;

namespace {

constexpr WindowLayout menu{"ミトランメニュー", {792, 522}, 0xC0FFFF};

constexpr Font buttonFont{15.75, bold};
constexpr Font cellFont{48};

// clang-format off
constexpr ControlRow controls[] = {
    {.name = "Command1", .kind = Kind::Button, .place = {456, 24, 217, 33}, .font = buttonFont, .caption = "考え方の説明を見る"},
    {.name = "Command2", .kind = Kind::Button, .place = {456, 72, 217, 33}, .font = buttonFont, .caption = "練習問題をする"},
    {.name = "Command3", .kind = Kind::Button, .place = {456, 120, 217, 33}, .font = buttonFont, .caption = "終了する"},
    {.name = "Label1", .kind = Kind::Label, .place = {64, 32, 361, 89}, .font = {27.75, bold}, .text = 0xFF0000, .back = 0x80FFFF,
     .caption = "トランプを用いてミトランをする", .wordWrap = true},
    {.name = "Shape1", .kind = Kind::Outline, .place = {56, 24, 377, 105}, .line = 0x8080FF, .lineWidth = 5},
    {.name = "Label2", .kind = Kind::Label, .place = {0, 192, 769, 57}, .font = {20.25}, .text = 0x400040, .back = 0x80FF80,
     .caption = "　トランプの赤いカードを負の数、黒いカードを正の数とします。　　　　このプログラムは、代数和の考え方を用いて計算します。　",
     .wordWrap = true},
    {.name = "Picture3", .kind = Kind::CardPlace, .place = {96, 256, 105, 145}, .back = 0xC0FFFF, .border = Border::Sunken},
    {.name = "Picture4", .kind = Kind::CardPlace, .place = {216, 256, 105, 145}, .back = 0xC0FFFF, .border = Border::Sunken},
    {.name = "Picture5", .kind = Kind::CardPlace, .place = {336, 256, 105, 145}, .back = 0xC0FFFF, .border = Border::Sunken},
    {.name = "Picture6(0)", .kind = Kind::Panel, .place = {96, 400, 105, 65}, .font = cellFont, .text = 0x0000C0, .back = 0xC0FFFF, .spoken = "カードの和"},
    {.name = "Picture6(1)", .kind = Kind::Panel, .place = {216, 400, 105, 65}, .font = cellFont, .text = 0x0000C0, .back = 0xC0FFFF},
    {.name = "Picture6(2)", .kind = Kind::Panel, .place = {336, 400, 105, 65}, .font = cellFont, .text = 0x0000C0, .back = 0xC0FFFF},
    {.name = "Picture6(3)", .kind = Kind::Panel, .place = {464, 400, 105, 65}, .font = cellFont, .text = 0x000000, .back = 0xC0FFFF},
    {.name = "Picture6(4)", .kind = Kind::Panel, .place = {584, 400, 105, 65}, .font = cellFont, .text = 0x800080, .back = 0xC0FFFF},
    // The card store and its blank cover at (672, 272) are never visible: the card picture set
    // stands in for them.
};
// clang-format on

// The menu's controls by role, each beside its name in the layout.
struct MenuControls {
    explicit MenuControls(const QWidget& menu)
        : openExplanation(button(menu, "Command1")), openDrill(button(menu, "Command2")),
          end(button(menu, "Command3")), cardPlaces{&panel(menu, "Picture3"),
                                                    &panel(menu, "Picture4"),
                                                    &panel(menu, "Picture5")},
          numberCells{&panel(menu, "Picture6(0)"), &panel(menu, "Picture6(1)"),
                      &panel(menu, "Picture6(2)"), &panel(menu, "Picture6(3)"),
                      &panel(menu, "Picture6(4)")} {}

    QPushButton& openExplanation;
    QPushButton& openDrill;
    QPushButton& end;
    menu_demo::CardSumDemo::CardPlaces cardPlaces;
    menu_demo::CardSumDemo::NumberCells numberCells; // three values, "＝", the sum
};

// Shows a window modally over the menu and discards it, with all it held, once it is closed.
void showModal(std::unique_ptr<QDialog> window) {
    window->exec();
}

} // namespace

MenuWindow::MenuWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                       QWidget* parent)
    : QWidget(parent), random_(random), timeOfDay_(timeOfDay), timer1_(new QTimer(this)) {
    setObjectName(QStringLiteral("初期メニュー"));
    applyWindowLayout(*this, menu);
    buildLayout(*this, controls);
    setFocusOrder(*this, {"Command1", "Command2", "Command3"});

    const MenuControls menuControls(*this);
    onClick(menuControls.openExplanation, this, [this] { openExplanation(); });
    onClick(menuControls.openDrill, this, [this] { openDrill(); });
    onClick(menuControls.end, this, [] { program::end(); });

    PicturePanel::readTogether(menuControls.numberCells); // "-5 + 0 + 4 ＝ -1" as one
    demo_ = std::make_unique<menu_demo::CardSumDemo>(random_, menuControls.cardPlaces,
                                                     menuControls.numberCells);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &MenuWindow::demoTick);
    timer1_->setTimerType(Qt::PreciseTimer); // the first cards never before two seconds
    timer1_->start(2000);
}

MenuWindow::~MenuWindow() = default;

void MenuWindow::demoTick() {
    demo_->tick();
}

void MenuWindow::openExplanation() {
    showModal(std::make_unique<explanation::ExplanationPage>(this));
}

void MenuWindow::openDrill() {
    showModal(std::make_unique<drill::DrillWindow>(random_, timeOfDay_, this));
}

} // namespace app
