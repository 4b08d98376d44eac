#pragma once

#include "platform/StandInSheet.h"

namespace lumen {

class Text;

/// Stands in for a mail program, where no program here takes a mail address: it shows the address to write
/// to, and the subject that the mail would have had.
class MailSheet : public StandInSheet {
public:
    static void Describe(Description& d);

    /// Hands a "mailto:" address to the program that takes it, or shows this sheet for it when none does.
    static void Open(const std::string& address);

    void OnClickClose();

private:
    Ref<Text> addressText;
    Ref<Text> subjectText;
};

}  // namespace lumen
