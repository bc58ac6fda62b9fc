#pragma once

#include <ostream>
#include <string>
#include <utility>

namespace engine::ui {

// What a step of the UI test driver found: true when the step did what it was asked, false with
// the reason a person reads in a failed test ("'btn_ok' is hidden: 'bound_pop' is disabled").
// `EXPECT_TRUE(check) << check;` shows the reason.
class UiCheck {
public:
    static UiCheck passed() { return UiCheck(true, {}); }
    static UiCheck failed(std::string reason) { return UiCheck(false, std::move(reason)); }

    explicit operator bool() const { return m_ok; }
    const std::string& reason() const { return m_reason; }

    friend std::ostream& operator<<(std::ostream& out, const UiCheck& check)
    {
        return out << (check.m_ok ? std::string("ok") : check.m_reason);
    }

private:
    UiCheck(bool ok, std::string reason) : m_ok(ok), m_reason(std::move(reason)) {}

    bool m_ok;
    std::string m_reason;
};

} // namespace engine::ui
