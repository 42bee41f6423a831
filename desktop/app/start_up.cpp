#include "desktop/app/start_up.h"

#include "desktop/kit/fonts.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#endif

namespace app {

namespace {

QtMessageHandler previousHandler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage>* held = nullptr;

void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held->append({type, QByteArray(context.category), message});
        return;
    }
    QStringList earlier;
    for (const HeldMessage& m : *held) {
        earlier << m.text;
    }
    tellUser(explainStartFailure(earlier, message));
    std::_Exit(1); // a missing display is no crash: no abort, no core file
}

QString platformNamed(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("-platform"));
    if (at >= 0 && at + 1 < arguments.size()) {
        return arguments[at + 1];
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

} // namespace

void tellUser(const QString& line) {
    std::fprintf(stderr, "card-drill: %s\n", qPrintable(line));
    std::fflush(stderr);
}

QString missingDisplay(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString platform = platformNamed(arguments);
    const bool x11 = platform.startsWith(QStringLiteral("xcb"));
    const bool wayland = platform.startsWith(QStringLiteral("wayland"));
    const bool unnamed = platform.isEmpty();
    const bool noX11 = qEnvironmentVariableIsEmpty("DISPLAY");
    const bool noWayland = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if ((x11 && noX11) || (unnamed && noX11 && noWayland)) {
        return QStringLiteral("no graphical display: DISPLAY is not set; run it inside a desktop "
                              "session");
    }
    if (wayland && noWayland) {
        return QStringLiteral("no graphical display: WAYLAND_DISPLAY is not set; run it inside a "
                              "desktop session");
    }
#else
    (void)arguments;
#endif
    return {};
}

QString explainStartFailure(const QStringList& earlierMessages, const QString& fatalMessage) {
    const QString earlier = earlierMessages.join(QLatin1Char('\n'));
    static const QRegularExpression noConnection(
        QStringLiteral("could not connect to display ?(.*)"));
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\\s*$"));
    if (const auto m = noConnection.match(earlier); m.hasMatch()) {
        const QString display = m.captured(1).trimmed();
        return QStringLiteral("cannot connect to the graphical display \"%1\"; check that the "
                              "desktop session is running and that DISPLAY names it")
            .arg(display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display);
    }
    if (const auto m = notFound.match(earlier); m.hasMatch()) {
        QString line =
            QStringLiteral("the window system \"%1\" is not available here").arg(m.captured(1));
        if (const auto list = available.match(fatalMessage); list.hasMatch()) {
            line += QStringLiteral("; choose one of: %1").arg(list.captured(1));
        }
        return line;
    }
    return QStringLiteral("cannot open a window: %1")
        .arg(fatalMessage.section(QLatin1Char('\n'), 0, 0).trimmed());
}

void guardWindowSystemStart() {
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(duringStart);
}

void started() {
    qInstallMessageHandler(previousHandler);
    // What the window system said while starting is passed on as it would have been.
    for (const HeldMessage& m : *held) {
        QMessageLogContext context;
        context.category = m.category.constData();
        qt_message_output(m.type, context, m.text);
    }
    delete held;
    held = nullptr;
}

bool checkJapaneseFont() {
    const QFontMetrics metrics(desktop::layoutFont(15.75));
    for (const char32_t c : U"トランプを用いてミ練習問題説明終了正解") {
        if (c != 0 && !metrics.inFontUcs4(c)) {
            tellUser(
                QStringLiteral("no Japanese font: every caption would show as empty boxes; install "
                               "the font IPAPGothic (Debian package fonts-ipafont-gothic) or "
                               "another Japanese Gothic face"));
            return false;
        }
    }
    return true;
}

void openClosedStandardDescriptors() {
#if defined(Q_OS_UNIX)
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor: the one that is closed.
            open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        }
    }
#endif
}

void noPrivateSessionBus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // A desktop session announces its bus, and screen readers listen there. Without one, the
    // D-Bus library would launch a bus daemon that nobody listens to and that stays behind.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
#endif
}

} // namespace app
