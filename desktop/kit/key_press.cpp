#include "desktop/kit/key_press.h"

#include "desktop/kit/key_times.h"

#include <QKeyEvent>

namespace desktop {

namespace {

// The key itself, the same for its press and its release. macOS gives no scan code; its virtual
// key is the physical key there (elsewhere the virtual key is the symbol typed, which Shift
// changes).
unsigned physicalKey(const QKeyEvent& event) {
#ifdef Q_OS_MACOS
    return event.nativeVirtualKey();
#else
    return event.nativeScanCode();
#endif
}

} // namespace

host::KeyPress keyPress(const QKeyEvent& event) {
    using Named = host::KeyPress::Named;
    Named named = Named::Other;
    switch (event.key()) {
    case Qt::Key_Backspace:
        named = Named::Backspace;
        break;
    case Qt::Key_Delete:
        named = Named::Delete;
        break;
    case Qt::Key_Return:
        named = Named::Return;
        break;
    case Qt::Key_Enter:
        named = Named::Enter;
        break;
    case Qt::Key_Escape:
        named = Named::Escape;
        break;
    default:
        break;
    }
    return {
        .named = named,
        .text = event.text().toStdString(),
        .code = physicalKey(event),
        .withCommand =
            (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0,
        .autoRepeat = event.isAutoRepeat(),
        .time = key_times::timeOf(event),
    };
}

} // namespace desktop
