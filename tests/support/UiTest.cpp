// SPDX-License-Identifier: MIT
#include "UiTest.h"

#include "EngineState.h"

#include <QTest>

void UiTest::SetUp() {
    modCalculate::Engine = {};
    host::SetMsgAnswerer([this](const host::MsgRequest& request) {
        Asked.push_back(request);
        if (!Answers.empty()) {
            const host::MsgAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        return request.Buttons == host::MsgButtons::YesNo ? host::MsgAnswer::Yes
                                                          : host::MsgAnswer::OK;
    });
    window = std::make_unique<frmCalcSolver>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void UiTest::TearDown() {
    window.reset();
    host::SetMsgAnswerer({});
}

frmCalcSolver& UiTest::W() {
    return *window;
}

QStringList UiTest::Prompts() const {
    QStringList prompts;
    for (const auto& r : Asked)
        prompts << r.Prompt;
    return prompts;
}
