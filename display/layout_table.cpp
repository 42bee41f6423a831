/*
 * Turns layout tables into live widgets. applyWindowLayout sets the title, fixed size, backdrop
 * and default font of a window; buildLayout makes one widget for each row and gives it its parent,
 * name, place and font. Object names tie the steps together: rows find their group box by name,
 * and setFocusOrder finds its controls the same way, so it must run after buildLayout.
 */
#include "display/layout_table.h"

#include "display/accessibility.h"
#include "display/caption_button.h"
#include "display/fonts.h"
#include "display/group_frame.h"
#include "display/shape.h"
#include "display/text_label.h"

#include <QIcon>

namespace display {

namespace {

// An unset colour leaves the palette alone, so the widget goes on inheriting it. Otherwise a copy
// of the palette is changed in this one role and set back.
void setColour(QWidget& widget, QPalette::ColorRole role, const Colour& colour) {
    if (!colour.rgb) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, QColor::fromRgb(*colour.rgb));
    widget.setPalette(palette);
}

QWidget* makeLabel(const ControlRow& row) {
    auto* label = new TextLabel(QString::fromUtf8(row.caption));
    label->setWordWrap(row.wordWrap);
    setColour(*label, QPalette::WindowText, row.text);
    setColour(*label, QPalette::Window, row.back);
    return label;
}

QWidget* makeButton(const ControlRow& row) {
    return new CaptionButton(QString::fromUtf8(row.caption));
}

QWidget* makePanel(const ControlRow& row) {
    auto* panel = new PicturePanel;
    panel->setCardPlace(row.kind == Kind::CardPlace);
    panel->setSpokenLabel(QString::fromUtf8(row.spoken));
    panel->setBorder(row.border);
    if (row.back.rgb) {
        panel->setBackground(QColor::fromRgb(*row.back.rgb));
    }
    if (row.text.rgb) {
        panel->setTextColour(QColor::fromRgb(*row.text.rgb));
    }
    return panel;
}

QWidget* makeShape(const ControlRow& row) {
    auto* shape = new Shape;
    // A back colour given on an Outline row has no effect, because only FilledRect gets a fill.
    if (row.kind == Kind::FilledRect && row.back.rgb) {
        shape->setFill(QColor::fromRgb(*row.back.rgb));
    }
    if (row.line.rgb) {
        shape->setLineColour(QColor::fromRgb(*row.line.rgb));
    }
    shape->setLineWidth(row.lineWidth);
    return shape;
}

QWidget* makeGroupBox(const ControlRow& row) {
    auto* box = new GroupFrame;
    setColour(*box, QPalette::Window, row.back);
    return box;
}

// Picks the maker by kind. The widget comes back without a parent, and buildLayout hands it to
// one, which then owns it. A new Kind needs its own case here, as buildLayout uses the result
// without a null check.
QWidget* make(const ControlRow& row) {
    switch (row.kind) {
    case Kind::Label:
        return makeLabel(row);
    case Kind::Button:
        return makeButton(row);
    case Kind::Panel:
    case Kind::CardPlace:
        return makePanel(row);
    case Kind::Outline:
    case Kind::FilledRect:
        return makeShape(row);
    case Kind::GroupBox:
        return makeGroupBox(row);
    }
    return nullptr;
}

} // namespace

void applyWindowLayout(QWidget& window, const WindowLayout& layout) {
    window.setWindowTitle(QString::fromUtf8(layout.title));
    window.setFixedSize(layout.client);
    // One icon for every window: a new icon object for each would add new keys to the pixmap
    // cache on every visit.
    static const QIcon applicationIcon(QStringLiteral(":/icon/icon.svg"));
    window.setWindowIcon(applicationIcon);
    // The background is a filled rectangle behind every control, not the window's palette: a
    // palette of its own would give each new window's buttons new style-cache keys, and the
    // window system's pixmap cache keeps every key it was ever given.
    auto* backdrop = new Shape(&window);
    backdrop->setObjectName(QStringLiteral("Backdrop"));
    backdrop->setFill(QColor::fromRgb(layout.background));
    backdrop->setLineWidth(0);
    backdrop->setGeometry(QRect(QPoint(0, 0), layout.client));
    backdrop->lower();
    // Zero points keep the font the window already has. A font set here also reaches child widgets
    // that set none of their own.
    if (layout.font.points > 0) {
        window.setFont(layoutFont(layout.font.points, layout.font.bold));
    }
}

void buildLayout(QWidget& window, std::span<const ControlRow> controls) {
    installAccessibleInterfaces();
    for (const ControlRow& row : controls) {
        // The parent is looked up among widgets already built, so a group box row must come before
        // the rows it holds; an unknown name ends the program in control().
        QWidget* parent = row.parent ? &control<QWidget>(window, row.parent) : &window;
        QWidget* widget = make(row);
        widget->setParent(parent);
        widget->setObjectName(QString::fromUtf8(row.name));
        // The place is relative to the parent, so a control in a group box is measured from the
        // box's corner, not the window's.
        widget->setGeometry(row.place);
        if (row.font.points > 0) {
            widget->setFont(layoutFont(row.font.points, row.font.bold));
        }
        if (row.kind == Kind::Outline || row.kind == Kind::FilledRect) {
            // Each call puts the shape below all its siblings, so of two overlapping shapes the
            // later row ends up underneath the earlier one.
            widget->lower(); // shapes lie behind the controls, as drawn on the window itself
        }
    }
    // The shapes lowered above are now beneath the backdrop and would be hidden by it, so it has
    // to go down last. Nothing is found if applyWindowLayout has not run on this window.
    if (auto* backdrop =
            window.findChild<Shape*>(QStringLiteral("Backdrop"), Qt::FindDirectChildrenOnly)) {
        backdrop->lower(); // and the background behind them all
    }
}

// Links neighbours in pairs: for A, B, C it sets A before B, then B before C. An empty list
// changes nothing.
void setFocusOrder(QWidget& window, std::initializer_list<const char*> names) {
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* next = &control<QWidget>(window, QString::fromUtf8(name));
        if (previous) {
            QWidget::setTabOrder(previous, next);
        } else {
            next->setFocus(Qt::OtherFocusReason);
        }
        previous = next;
    }
}

} // namespace display
