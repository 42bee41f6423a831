#include "desktop/kit/group_frame.h"

#include <QPainter>
#include <QtWidgets/qdrawutil.h>

namespace desktop {

GroupFrame::GroupFrame(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), true, 1, 0);
}

} // namespace desktop
