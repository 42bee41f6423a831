#pragma once

#include "core/outside/outside_world.h"
#include "core/session/session.h"
#include "desktop/kit/qt_text_measure.h"
#include "desktop/windows/window_inputs.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string_view>
#include <vector>

class QTimer;

namespace desktop {

// The program on the desktop: one session, and its windows as Qt windows. Every click, close box,
// key and tick goes to the session; the face performs the effects it answers with, and decides
// nothing itself. No window waits in an event loop of its own.
class DesktopFace final : public QObject, private WindowInputs {
    Q_OBJECT

  public:
    DesktopFace(outside::RandomSource& random, outside::TimeOfDay& timeOfDay);
    ~DesktopFace() override;

    // Shows the menu.
    void start();
    // The open window of that name; nullptr where none is open.
    QWidget* window(std::string_view name) const;
    // A window's timer has fired.
    void tick(std::string_view window);
    const session::Session& session() const { return session_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pressed(std::string_view window, std::string_view button) override;
    void closeBox(std::string_view window) override;
    bool keyDown(const QKeyEvent& event) override;
    void keyUp(const QKeyEvent& event) override;

    void perform(const session::Reply& reply);
    void open(const session::effects::Open& effect);
    session::Device lastDevice() const;

    struct Shown {
        const layout::WindowLayout* layout;
        QPointer<QWidget> widget;
        QPointer<QTimer> timer;
    };
    Shown* shown(const layout::WindowLayout* layout);
    // The window's timer, ticking into the session.
    void startTimer(Shown& target, int intervalMs);

    QtTextMeasure measure_;
    session::Session session_;
    std::vector<Shown> windows_; // the menu first, the top one last
    bool byKeyboard_ = false;    // the pupil's last input was a key
};

} // namespace desktop
