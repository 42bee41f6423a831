#include "layout_table.h"

#include "caption_button.h"
#include "fonts.h"
#include "group_frame.h"
#include "shape.h"

#include <QLabel>

namespace display {

namespace {

void setColour(QWidget& widget, QPalette::ColorRole role, const Colour& colour) {
    if (!colour.rgb) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, QColor::fromRgb(*colour.rgb));
    widget.setPalette(palette);
}

QWidget* makeLabel(const ControlSpec& spec) {
    auto* label = new QLabel(QString::fromUtf8(spec.caption));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(spec.wordWrap);
    label->setMargin(0);
    label->setAutoFillBackground(true);
    setColour(*label, QPalette::WindowText, spec.text);
    setColour(*label, QPalette::Window, spec.back);
    return label;
}

QWidget* makeButton(const ControlSpec& spec) {
    return new CaptionButton(QString::fromUtf8(spec.caption));
}

QWidget* makePanel(const ControlSpec& spec) {
    auto* panel = new PicturePanel;
    panel->setBorder(spec.border);
    if (spec.back.rgb) {
        panel->setBackground(QColor::fromRgb(*spec.back.rgb));
    }
    if (spec.text.rgb) {
        panel->setTextColour(QColor::fromRgb(*spec.text.rgb));
    }
    return panel;
}

QWidget* makeShape(const ControlSpec& spec) {
    auto* shape = new Shape;
    if (spec.kind == Kind::FilledRect && spec.back.rgb) {
        shape->setFill(QColor::fromRgb(*spec.back.rgb));
    }
    if (spec.line.rgb) {
        shape->setLineColour(QColor::fromRgb(*spec.line.rgb));
    }
    shape->setLineWidth(spec.lineWidth);
    return shape;
}

QWidget* makeGroupBox(const ControlSpec& spec) {
    auto* box = new GroupFrame;
    setColour(*box, QPalette::Window, spec.back);
    return box;
}

QWidget* make(const ControlSpec& spec) {
    switch (spec.kind) {
    case Kind::Label:
        return makeLabel(spec);
    case Kind::Button:
        return makeButton(spec);
    case Kind::Panel:
        return makePanel(spec);
    case Kind::Outline:
    case Kind::FilledRect:
        return makeShape(spec);
    case Kind::GroupBox:
        return makeGroupBox(spec);
    }
    return nullptr;
}

} // namespace

void applyWindowSpec(QWidget& window, const WindowSpec& spec) {
    window.setWindowTitle(QString::fromUtf8(spec.title));
    window.setFixedSize(spec.client);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(spec.background));
    window.setPalette(palette);
    if (spec.font.points > 0) {
        window.setFont(layoutFont(spec.font.points, spec.font.bold));
    }
}

void buildLayout(QWidget& window, std::span<const ControlSpec> controls) {
    for (const ControlSpec& spec : controls) {
        QWidget* parent = spec.parent ? &control<QWidget>(window, spec.parent) : &window;
        QWidget* widget = make(spec);
        widget->setParent(parent);
        widget->setObjectName(QString::fromUtf8(spec.name));
        widget->setGeometry(spec.place);
        if (spec.font.points > 0) {
            widget->setFont(layoutFont(spec.font.points, spec.font.bold));
        }
        if (spec.kind == Kind::Outline || spec.kind == Kind::FilledRect) {
            widget->lower(); // shapes lie behind the controls, as drawn on the window itself
        }
    }
}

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
