#pragma once

#include "checking_surface.h"
#include "form_invariants.h"
#include "user_action.h"

#include "form/form1.h"

#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QLineEdit;

namespace stelovir::testing {

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

// What a run did, so a test can tell that it reached the window's paths.
struct RunStatistics {
    std::array<std::size_t, 8> performed{}; // by UserAction::Kind
    std::size_t skipped = 0;                // aimed at a disabled control
    std::size_t accepted_edits = 0;         // a text changed to an accepted value
    std::size_t rejected_edits = 0;         // ... to a rejected one, with its message
    std::size_t saves = 0;
    std::size_t redraws = 0;
};

// Drives a real window (its messages recorded, never shown) with user actions
// decoded from bytes, and checks after every action that the window is
// consistent: see check_form, plus the rules for messages, redraws, saving
// and every drawing call. Saving goes to a temporary directory of its own.
class ActionInterpreter {
public:
    ActionInterpreter();
    ~ActionInterpreter();
    ActionInterpreter(const ActionInterpreter&) = delete;
    ActionInterpreter& operator=(const ActionInterpreter&) = delete;

    // Performs the actions encoded in bytes, at most max_actions of them, and
    // stops at the first broken invariant. Returns whether all held.
    bool run(std::span<const unsigned char> bytes,
             std::size_t max_actions = std::numeric_limits<std::size_t>::max());

    // The first broken invariant with the actions that led to it, or empty.
    const std::string& failure() const { return failure_; }
    // How many bytes of the last run's input the actions performed so far
    // were decoded from: that prefix replays them.
    std::size_t bytes_consumed() const { return consumed_; }
    std::size_t actions() const { return log_.size(); }
    const RunStatistics& statistics() const { return stats_; }
    double largest_coordinate() const { return surface_.largest_coordinate(); }
    const std::vector<ShownMessage>& messages() const { return messages_; }
    const Form1& form() const { return *form_; }

private:
    void perform(const UserAction& action, std::string& detail);
    void type_key(QWidget* target, const KeyStroke& key);
    void paste_into(QLineEdit* edit, const UserAction& action);
    void scroll(const UserAction& action, std::string& detail);
    void press(const UserAction& action);
    std::string check(const UserAction& action, std::size_t messages_before, int redraws_before);
    std::string check_messages(const UserAction& action, std::size_t messages_before);
    std::string check_redraws(const UserAction& action, int redraws_before) const;
    std::string check_save() const;
    void fail(const std::string& what);

    // Declared before the window, so that they outlive it.
    QTemporaryDir save_directory_;
    std::vector<ShownMessage> messages_;
    CheckingSurface surface_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<WindowControls> controls_;
    ExpectedForm model_;
    std::uint64_t generation_before_ = 0; // of the picture's drawing calls, before an action

    // Observed during one action: the texts each box was given, in the order
    // their signals came; and the Clicks of the two combo boxes.
    std::array<std::vector<QString>, 7> text_changes_;
    int combo_clicks_ = 0;
    std::array<int, 3> bars_before_{}; // VScroll1..VScroll3 before the action
    int scale_before_ = 0;
    bool skipped_ = false;

    std::vector<std::string> log_;
    std::string failure_;
    std::size_t consumed_ = 0;
    RunStatistics stats_;
};

} // namespace stelovir::testing
