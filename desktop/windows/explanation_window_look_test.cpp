// The explanation page as the learner sees it, compared with reviewed images.
#include "testing/approval.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"

#include <gtest/gtest.h>

TEST(ExplanationPageLook, BlankThenTwoExamples) {
    PageRun opened;
    desktop::ExplanationWindow& page = opened.page;
    EXPECT_TRUE(matchesApproved(renderedImage(page), "explanation-blank"));
    click(page, "Command2"); // （正の数）＋（負の数）: three explanation lines
    EXPECT_TRUE(matchesApproved(renderedImage(page), "explanation-example2"));
    click(page, "Command7"); // （負の数）ー（正の数）
    EXPECT_TRUE(matchesApproved(renderedImage(page), "explanation-example7"));
}
