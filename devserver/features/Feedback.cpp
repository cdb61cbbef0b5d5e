#include "devserver/features/Feature.h"
#include "engine/base/Log.h"

namespace devserver {
namespace {

/// Feedback goes to the log, where the developer who runs this server reads it.
void takeFeedback(Request& request)
{
    const std::string& text = request.message.req_contact_us().update_info();
    if (text.empty())
        return request.refuse(kInvalid);
    engine::log("feedback from player {}: {:?}", request.player()->id, text);
}

} // namespace

void addFeedback(Features& features)
{
    features.on(clientall::MSG_REQ_CONTACT_US, takeFeedback);
}

} // namespace devserver
