/*
 * Tells assistive technologies what the kit's widgets are and what they say. One factory function
 * is registered with Qt, which calls it when it needs an interface for an object; the factory
 * picks a class by the object's type and answers nullptr for what it does not know, leaving Qt to
 * look further. The classes build on QAccessibleWidget and replace only the role, text or state
 * that must differ.
 */
#include "desktop/kit/accessibility.h"

#include "desktop/kit/announcer.h"
#include "desktop/kit/group_frame.h"
#include "desktop/kit/picture_panel.h"
#include "desktop/kit/shape.h"
#include "desktop/kit/text_label.h"

#include <QAccessibleWidget>

namespace desktop {

namespace {

// Stores nothing of its own: role, name and state are asked of the panel at each query, so they
// follow what it shows at that moment.
class PanelInterface final : public QAccessibleWidget {
  public:
    explicit PanelInterface(PicturePanel* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        return panel().isCardPlace() ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? panel().spokenText() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Or-ing keeps a panel invisible when the base state already says so.
        state.invisible |= panel().isReadByAnother(); // its text is spoken by the first panel
        return state;
    }

  private:
    // The constructor accepts nothing but a PicturePanel, which makes this unchecked cast valid.
    const PicturePanel& panel() const { return static_cast<const PicturePanel&>(*widget()); }
};

// Drawn for the eye only: present in the tree, but nothing to announce.
class DecorationInterface final : public QAccessibleWidget {
  public:
    explicit DecorationInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = qobject_cast<Shape*>(widget()) != nullptr; // a frame still holds panels
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// A panel's caption: its panel's name already says it.
class HeardInPanelInterface final : public QAccessibleWidget {
  public:
    explicit HeardInPanelInterface(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    // A label not heard in its panel gets no silent interface here and goes on to the checks
    // below.
    if (auto* label = qobject_cast<TextLabel*>(object); label && label->isHeardInPanel()) {
        return new HeardInPanelInterface(label);
    }
    if (QAccessibleInterface* announcer = announcerInterface(object)) {
        return announcer;
    }
    if (auto* panel = qobject_cast<PicturePanel*>(object)) {
        return new PanelInterface(panel);
    }
    if (qobject_cast<Shape*>(object) || qobject_cast<GroupFrame*>(object)) {
        return new DecorationInterface(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    // The initialiser of a local static runs on the first call only, so later calls do not
    // register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace desktop
