// SPDX-License-Identifier: MIT
// Message boxes: the real modal QMessageBox, and the answerer that stands in for it.
#include "UiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {

// What the open box showed, filled in by the timer callback while the box is running.
struct Seen {
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    bool Modal = false;
};

// Waits for the modal box, writes down what it shows, then answers it with `press` (a
// standard button) or, when none is given, with the Escape key.
void AnswerNextBox(Seen& seen, std::optional<QMessageBox::StandardButton> press) {
    // A zero-delay single shot runs once an event loop spins, which is inside the modal box's own
    // loop, so the box is the active modal widget by then. seen is captured by reference and must
    // outlive the call to MsgBox.
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Modal = box->isModal();
        for (QAbstractButton* b : box->buttons())
            seen.Buttons << b->text();
        // With no button given, Escape tests dismissal: the cases expect No from Yes/No and OK
        // from OK.
        if (press)
            box->button(*press)->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
}

struct RealBoxCase {
    const char* Name;
    host::MsgButtons Buttons;
    host::MsgIcon Icon;
    std::optional<QMessageBox::StandardButton> Press;
    QStringList ButtonTexts;
    QMessageBox::Icon QtIcon;
    host::MsgAnswer Answer;
};

// Each case gives the host buttons and icon, how to answer, and the Qt icon, Chinese button texts
// (with & mnemonics) and answer expected.
const RealBoxCase realBoxCases[] = {
    {"Yes",
     host::MsgButtons::YesNo,
     host::MsgIcon::None,
     QMessageBox::Yes,
     {"是(&Y)", "否(&N)"},
     QMessageBox::NoIcon,
     host::MsgAnswer::Yes},
    {"No",
     host::MsgButtons::YesNo,
     host::MsgIcon::None,
     QMessageBox::No,
     {"是(&Y)", "否(&N)"},
     QMessageBox::NoIcon,
     host::MsgAnswer::No},
    {"Escape on Yes/No",
     host::MsgButtons::YesNo,
     host::MsgIcon::None,
     std::nullopt,
     {"是(&Y)", "否(&N)"},
     QMessageBox::NoIcon,
     host::MsgAnswer::No},
    {"OK",
     host::MsgButtons::OK,
     host::MsgIcon::Information,
     QMessageBox::Ok,
     {"确定"},
     QMessageBox::Information,
     host::MsgAnswer::OK},
    {"Escape on OK",
     host::MsgButtons::OK,
     host::MsgIcon::Information,
     std::nullopt,
     {"确定"},
     QMessageBox::Information,
     host::MsgAnswer::OK},
};

using MessageBox = UiTest;

TEST_F(MessageBox, RealBoxIsModalTitledAndSpeaksChinese) {
    // An empty answerer is set so that MsgBox is expected to show the real box here.
    host::SetMsgAnswerer({});
    for (const auto& c : realBoxCases) {
        SCOPED_TRACE(c.Name);
        Seen seen;
        AnswerNextBox(seen, c.Press);
        const host::MsgAnswer answer =
            host::MsgBox(QStringLiteral("输入是否结束？"), c.Buttons, c.Icon);
        EXPECT_EQ(answer, c.Answer);
        EXPECT_EQ(seen.Title, "Varnix提示");
        EXPECT_EQ(seen.Text, "输入是否结束？");
        EXPECT_EQ(seen.Icon, c.QtIcon);
        EXPECT_TRUE(seen.Modal);
        // Both lists are sorted, so the order of buttons() does not matter.
        seen.Buttons.sort();
        QStringList expected = c.ButtonTexts;
        expected.sort();
        EXPECT_EQ(seen.Buttons, expected);
    }
}

// Markup must come back from text() unchanged, so the prompt is treated as plain text, not rich
// text.
TEST_F(MessageBox, PromptIsShownAsPlainText) {
    host::SetMsgAnswerer({});
    Seen seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    host::MsgBox(QStringLiteral("<b>1</b>"), host::MsgButtons::OK, host::MsgIcon::None);
    EXPECT_EQ(seen.Text, "<b>1</b>");
}

// A window manager draws the title beside the window icon and the title-bar buttons; a box
// narrower than that cuts the title to "...". The shortest prompts are the test.
TEST_F(MessageBox, RealBoxIsWideEnoughForItsTitle) {
    host::SetMsgAnswerer({});
    for (const QString& prompt : {QStringLiteral("无效输入"), QStringLiteral("1")}) {
        SCOPED_TRACE(prompt.toStdString());
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QFont bold = box->font();
            bold.setBold(true);
            // Three title-bar heights stand for the window icon and the title-bar buttons drawn
            // beside the title.
            const int buttons = 3 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + buttons;
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        host::MsgBox(prompt, host::MsgButtons::OK, host::MsgIcon::Information);
        EXPECT_GT(needed, 0);
        EXPECT_GE(width, needed);
    }
}

// With one No queued, the first call gets it; later calls, with nothing queued, are expected to
// get Yes and OK. Every request is recorded in Asked with the fixed title, and no modal widget
// ever appears.
TEST_F(MessageBox, AnswererRecordsTheRequestInsteadOfShowingABox) {
    Answers.push_back(host::MsgAnswer::No);
    EXPECT_EQ(host::MsgBox("a", host::MsgButtons::YesNo, host::MsgIcon::None), host::MsgAnswer::No);
    EXPECT_EQ(host::MsgBox("b", host::MsgButtons::YesNo, host::MsgIcon::None),
              host::MsgAnswer::Yes);
    EXPECT_EQ(host::MsgBox("c", host::MsgButtons::OK, host::MsgIcon::Information),
              host::MsgAnswer::OK);
    ASSERT_EQ(Asked.size(), 3u);
    EXPECT_EQ(Asked[0].Prompt, "a");
    EXPECT_EQ(Asked[2].Buttons, host::MsgButtons::OK);
    EXPECT_EQ(Asked[2].Icon, host::MsgIcon::Information);
    for (const auto& request : Asked)
        EXPECT_EQ(request.Title, "Varnix提示");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
