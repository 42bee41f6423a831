// desktop-states FILE.json: the desktop's windows in a few states, as the learner meets them after
// the program starts (the program's own random sequence, a clock set to 10:00:00, no demonstration
// tick before the drill opens), written as
// JSON for the web face's tests to compare with: every control's box in its window's client area,
// the lines every button and label shows its caption in, and what every panel shows.
#include "core/chance/random_draw.h"
#include "desktop/kit/layout_table.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QJsonObject boxes(const QWidget& window) {
    QJsonObject result;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName() == "Backdrop" ||
            control->window() != &window || // the screen readers' announcer, never on screen
            control->objectName().startsWith("qt_")) {
            continue;
        }
        const QRect box(control->mapTo(&window, QPoint(0, 0)), control->size());
        result[control->objectName()] = QJsonArray{box.x(), box.y(), box.width(), box.height()};
    }
    return result;
}

// The lines of each caption as drawn.
QJsonObject captions(const QWidget& window) {
    QJsonObject result;
    const auto add = [&](const QWidget* control, const QString& text) {
        if (!control->objectName().isEmpty() && control->window() == &window) {
            result[control->objectName()] =
                QJsonArray::fromStringList(text.split(QLatin1Char('\n')));
        }
    };
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        add(button, button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        add(label, label->text());
    }
    return result;
}

QJsonObject shown(const QWidget& window) {
    QJsonObject result;
    for (const desktop::PicturePanel* panel : window.findChildren<desktop::PicturePanel*>()) {
        QJsonObject state;
        state["lines"] = QJsonArray::fromStringList(panel->texts());
        state["card"] =
            panel->picture() ? QString::fromStdString(panel->picture()->pictureName()) : QString();
        result[panel->objectName()] = state;
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    chance::MersenneSequence random;
    SetTimeOfDay time{36000.0};
    QJsonObject windows;
    QJsonObject lines;
    QJsonObject states;

    DesktopRun run(random, time);
    const QWidget& menu = run.menu();
    windows["初期メニュー"] = boxes(menu);
    lines["初期メニュー"] = captions(menu);
    states["menu-start"] = shown(menu);

    // The drill opened first thing: its first basic problem, a wrong answer, the hint.
    {
        desktop::DrillWindow& drill = run.openDrill();
        windows["Form1"] = boxes(drill);
        lines["Form1"] = captions(drill);
        click(drill, "Command18");
        states["drill-started"] = shown(drill);
        click(drill, "Command7"); // "１"
        click(drill, "Command4");
        states["drill-wrong"] = shown(drill);
        click(drill, "Command19");
        states["drill-hint"] = shown(drill);
        click(drill, "Command2");
        states["drill-next"] = shown(drill);
        time.pass(65);
        run.tick("Form1");
        states["drill-clock"] = shown(drill);
        drill.close();
    }
    {
        desktop::ExplanationWindow& page = run.openPage();
        windows["説明ページ"] = boxes(page);
        lines["説明ページ"] = captions(page);
        click(page, "Command7");
        states["explanation-example7"] = shown(page);
        page.close();
    }
    // A new run: the menu's first cards, two seconds after the start.
    chance::MersenneSequence newRun;
    DesktopRun again(newRun, time);
    again.tick("初期メニュー");
    states["menu-cards"] = shown(again.menu());

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        return 1;
    }
    out.write(
        QJsonDocument(QJsonObject{{"boxes", windows}, {"captions", lines}, {"states", states}})
            .toJson());
    return 0;
}
