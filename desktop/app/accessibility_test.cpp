// What a screen reader hears: every panel's name, role and text through Qt's accessibility
// interfaces, the card names, and the events that make it announce a change.
#include "desktop/kit/card_pictures.h"
#include "desktop/kit/picture_panel.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <QAccessible>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

QAccessibleInterface& reader(const QWidget& window, const char* name) {
    return *QAccessible::queryAccessibleInterface(&desktop::control<QWidget>(window, name));
}

std::string heard(const QWidget& window, const char* name) {
    return reader(window, name).text(QAccessible::Name).toStdString();
}

class AccessibilityTest : public ::testing::Test {
  protected:
    void scriptBasic(int d1, int s1, int d2, int s2) {
        for (int d : {d1, d2, 0, 0, 0}) {
            draws.addIndex(d, 10);
        }
        draws.addIndex(s1, 10);
        draws.addIndex(s2, 10);
    }

    ScriptedDraws draws;
    SetTimeOfDay time{36000.0};
    DesktopRun run{draws, time};
};

} // namespace

TEST_F(AccessibilityTest, DrillPanelsSayWhatTheyShowUnderTheirLabels) {
    desktop::DrillWindow& window = run.openDrill();
    EXPECT_EQ(heard(window, "Picture6"), "問題");
    EXPECT_EQ(heard(window, "Picture4"), "解答欄");
    EXPECT_EQ(heard(window, "Picture8"), "正答数");

    scriptBasic(3, 7, 5, 5); // -(- 3) and +(- 5): -2
    click(window, "Command18");
    time.pass(25.2);
    run.tick("Form1");
    click(window, "Command6"); // -
    click(window, "Command8"); // 2
    click(window, "Command4");
    click(window, "Command19");

    EXPECT_EQ(heard(window, "Picture6"), "問題 1");
    EXPECT_EQ(heard(window, "Picture2(0)"), "問題の式 マイナス マイナス3 たす マイナス5");
    EXPECT_EQ(heard(window, "Picture4"), "解答欄 マイナス2");
    EXPECT_EQ(heard(window, "Picture5"), "答えを判定 正解です 次の問題に挑戦しよう");
    EXPECT_EQ(heard(window, "Picture7"), "経過時間 0分 25秒");
    EXPECT_EQ(heard(window, "Picture8"), "正答数 1");
    EXPECT_EQ(heard(window, "Picture9"), "ヒント プラス3 マイナス5");
    EXPECT_EQ(heard(window, "Picture14"), "赤字 黒字を集めて合わせる");
    for (const char* name : {"Picture6", "Picture2(0)", "Picture4", "Picture5", "Picture7",
                             "Picture8", "Picture9", "Picture14"}) {
        EXPECT_EQ(reader(window, name).role(), QAccessible::StaticText) << name;
        EXPECT_FALSE(reader(window, name).state().invisible) << name;
    }
    // Terms and hint cells after the first are heard with it, not once more on their own.
    for (const char* name : {"Picture2(1)", "Picture2(4)", "Picture10", "Picture13"}) {
        EXPECT_TRUE(reader(window, name).state().invisible) << name;
    }
    EXPECT_EQ(reader(window, "Command4").text(QAccessible::Name).toStdString(), "答え合わせ");
    EXPECT_EQ(reader(window, "Command4").role(), QAccessible::Button);
}

TEST_F(AccessibilityTest, ShapesAndTheFrameAreNotAnnounced) {
    desktop::DrillWindow& window = run.openDrill();
    for (const char* name : {"Shape1", "Shape2"}) {
        EXPECT_TRUE(reader(window, name).state().invisible) << name;
        EXPECT_EQ(heard(window, name), "") << name;
    }
    EXPECT_EQ(heard(window, "Frame1"), "");
}

// The window system's accessibility events go out with each of these; the end-to-end test hears
// them through AT-SPI.
TEST_F(AccessibilityTest, ChangesAreAnnouncedOnThePanelThatSpeaksThem) {
    desktop::DrillWindow& window = run.openDrill();
    std::map<std::string, int> announced;
    for (auto* panel : window.findChildren<desktop::PicturePanel*>()) {
        QObject::connect(panel, &desktop::PicturePanel::spokenTextChanged, panel,
                         [&announced, panel] { ++announced[panel->objectName().toStdString()]; });
    }

    scriptBasic(1, 1, 1, 1);
    click(window, "Command18");
    EXPECT_GT(announced["Picture6"], 0);
    EXPECT_GT(announced["Picture2(0)"], 0); // the problem, though printed on five panels
    EXPECT_EQ(announced["Picture2(1)"], 0);
    announced.clear();
    click(window, "Command4");
    EXPECT_GT(announced["Picture5"], 0);
    EXPECT_EQ(announced["Picture4"], 0); // nothing changed there
}

TEST_F(AccessibilityTest, CardPlacesNameTheirCardAndNothingWhenEmpty) {
    QWidget& menu = run.menu();
    EXPECT_EQ(heard(menu, "Picture3"), "");
    EXPECT_EQ(reader(menu, "Picture3").role(), QAccessible::Graphic);
    for (int v : {-4, 0, 5}) {
        draws.addIndex(v + 5, 11);
    }
    run.tick("初期メニュー");
    EXPECT_EQ(heard(menu, "Picture3"), "ハートの4 マイナス4");
    EXPECT_EQ(heard(menu, "Picture4"), "ジョーカー 0");
    EXPECT_EQ(heard(menu, "Picture5"), "クラブの5 プラス5");
    EXPECT_EQ(heard(menu, "Picture6(0)"), "カードの和 マイナス4 プラス0 プラス5 イコール 1");
}

TEST_F(AccessibilityTest, ExplanationPanelsReadTheExample) {
    desktop::ExplanationWindow& page = run.openPage();
    click(page, "Command6"); // （正の数）－（負の数）
    EXPECT_EQ(heard(page, "Picture1"), "式 プラス３ ひく マイナス５");
    // Runs of blanks, the ideographic ones too, are heard as one pause.
    EXPECT_EQ(heard(page, "Picture2"), "説明 赤ﾄﾗﾝﾌﾟの５をとられることです "
                                       "つまり５だけ得をすることですから 次のように考えましょう");
    EXPECT_EQ(heard(page, "Picture3"), "書き直した式 イコール プラス３ プラス５");
    EXPECT_EQ(heard(page, "Picture4"), "スペードの3 プラス3");
    EXPECT_EQ(heard(page, "Picture5"), "クラブの5 プラス5");
}

// Read through, the drill says each caption once: in its panel's name, not again on its own.
TEST_F(AccessibilityTest, EachCaptionIsHeardOnceWithItsValue) {
    desktop::DrillWindow& window = run.openDrill();
    scriptBasic(3, 7, 5, 5);
    click(window, "Command18");
    std::vector<std::string> names;
    std::function<void(QAccessibleInterface*)> read = [&](QAccessibleInterface* node) {
        if (!node->state().invisible && !node->text(QAccessible::Name).isEmpty()) {
            names.push_back(node->text(QAccessible::Name).toStdString());
        }
        for (int i = 0; i < node->childCount(); ++i) {
            read(node->child(i));
        }
    };
    read(QAccessible::queryAccessibleInterface(&window));
    for (const std::string caption : {"問題", "解答欄", "答えを判定", "経過時間", "正答数"}) {
        const auto heardAs = [&](const std::string& name) {
            return name == caption || name.starts_with(caption + " ");
        };
        EXPECT_EQ(std::count_if(names.begin(), names.end(), heardAs), 1) << caption;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "問題 1"), names.end());
}

// Everything read through in every window: no name holds a mark a speech engine would say by its
// name at a reader's usual punctuation level, and captions that are mathematics are heard so.
TEST_F(AccessibilityTest, NoNameHoldsPunctuationThatWouldBeReadOut) {
    // The menu, and the drill over it; the page in a run of its own.
    QWidget& menu = run.menu();
    desktop::DrillWindow& drill = run.openDrill();
    PageRun pageRun;
    desktop::ExplanationWindow& page = pageRun.page;
    scriptBasic(3, 7, 5, 5);
    click(drill, "Command18");
    click(drill, "Command4");
    click(drill, "Command19");
    click(drill, "Command19");
    click(page, "Command7");
    std::map<std::string, std::string> names; // object name → heard name
    std::function<void(QAccessibleInterface*)> read = [&](QAccessibleInterface* node) {
        if (!node->state().invisible && node->object()) {
            names[node->object()->objectName().toStdString()] =
                node->text(QAccessible::Name).toStdString();
        }
        for (int i = 0; i < node->childCount(); ++i) {
            read(node->child(i));
        }
    };
    for (QWidget* window : std::initializer_list<QWidget*>{&menu, &drill, &page}) {
        read(QAccessible::queryAccessibleInterface(window));
    }
    for (const auto& [object, name] : names) {
        for (const char* mark : {"、", "。", "！", "（", "）", "ー（"}) {
            EXPECT_EQ(name.find(mark), std::string::npos) << object << ": " << name;
        }
    }
    EXPECT_EQ(heard(page, "Command7"), "負の数 ひく 正の数"); // drawn with a long-vowel mark
    EXPECT_EQ(heard(page, "Command6"), "正の数 ひく 負の数");
    EXPECT_EQ(heard(drill, "Command17"), "CLS 訂正");
    EXPECT_EQ(heard(drill, "Picture14"), "赤字 黒字を集めて合わせる"); // shown once, heard once
}
