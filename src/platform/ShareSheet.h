#pragma once

#include "platform/StandInSheet.h"

namespace lumen {

class Text;

struct ShareRequest {
    /// In the data folder.
    std::string file;
    std::string subject;
    std::string text;
    /// Is told "Shared" or "NotShared", and what the file went to.
    std::function<void(const std::string& result, const std::string& target)> onResult;
};

/// Stands in for a phone's share sheet: it shows where the file is, and can open it.
class ShareSheet : public StandInSheet {
public:
    static void Describe(Description& d);

    static void Share(ShareRequest request);
    void OnClickOpen();
    void OnClickCancel();

private:
    void Report(bool isShared) const;

    Ref<Text> caption;
    Ref<Text> place;
    ShareRequest request;
};

}  // namespace lumen
