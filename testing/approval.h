#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

// Compares what a window shows with its reviewed reference image in testing/approved/, pixel for
// pixel. On a difference it writes the new image and a difference image beside the build and
// fails, naming both; scripts/approve makes a new image the reference once it has been looked at.
::testing::AssertionResult matchesApproved(const QImage& shown, const QString& name);

// What a widget shows, rendered offscreen at one device pixel per layout pixel.
QImage renderedImage(QWidget& widget);
