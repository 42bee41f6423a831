#include "desktop/kit/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace desktop {

class Announcement : public QWidget {
  public:
    explicit Announcement(QWidget* parent) : QWidget(parent) {}
    QString text;
};

namespace {

class StatusBarInterface final : public QAccessibleWidget {
  public:
    explicit StatusBarInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StatusBar) {}
    QString text(QAccessible::Text) const override { return {}; }
};

class AnnouncementInterface final : public QAccessibleWidget {
  public:
    AnnouncementInterface(QWidget* widget, const QString& text)
        : QAccessibleWidget(widget, QAccessible::Notification), text_(text) {}
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }

  private:
    const QString& text_;
};

} // namespace

Announcer::Announcer(QWidget* window)
    // A window of its own, never shown: its announcement is heard without the window's title and
    // labels before it, and the window opening tells nothing.
    : QWidget(window, Qt::Tool), announcement_(new Announcement(this)) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_DontShowOnScreen);
}

void Announcer::announce(std::string_view text) {
    announcement_->text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The notification turning showing is what a screen reader speaks.
    QAccessibleEvent shown(announcement_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* announcerInterface(QObject* object) {
    if (auto* announcement = dynamic_cast<Announcement*>(object)) {
        return new AnnouncementInterface(announcement, announcement->text);
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new StatusBarInterface(announcer);
    }
    return nullptr;
}

} // namespace desktop
