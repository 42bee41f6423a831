#pragma once

#include <QWidget>

namespace desktop {

// A group box without a caption: its background and an etched border around the controls it holds.
class GroupFrame : public QWidget {
    Q_OBJECT

  public:
    explicit GroupFrame(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace desktop
