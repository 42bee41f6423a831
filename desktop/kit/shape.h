#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace desktop {

// A rectangle drawn on the window: an optional fill and a border drawn inside its bounds.
class Shape : public QWidget {
    Q_OBJECT

  public:
    explicit Shape(QWidget* parent = nullptr);

    void setFill(const QColor& colour);
    void setLineColour(const QColor& colour);
    void setLineWidth(int width);

    std::optional<QColor> fill() const { return fill_; }
    QColor lineColour() const;
    int lineWidth() const { return lineWidth_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<QColor> fill_;
    std::optional<QColor> lineColour_; // unset: the system's window-text colour
    int lineWidth_ = 1;
};

} // namespace desktop
