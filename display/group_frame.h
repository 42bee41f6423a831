#pragma once

#include <QWidget>

namespace display {

// A group box without a caption: its background and an etched border around the controls it holds.
class GroupFrame : public QWidget {
    Q_OBJECT

  public:
    explicit GroupFrame(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace display
