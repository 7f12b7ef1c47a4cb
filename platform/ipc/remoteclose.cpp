/*
 * Sends a Close request without text to the named program's socket and turns the answer into a
 * CloseOutcome: above 0 is Closing, 0 or less is Refused. It takes no start lock.
 */
#include "platform/ipc/remoteclose.h"

#include "platform/ipc/guardaddress.h"
#include "platform/ipc/guardclient.h"
#include "platform/ipc/instanceguard.h"

namespace qem::ipc {

CloseOutcome requestClose(std::string_view program)
{
    const Answer reply = exchange(guardAddress(program).socket, {RequestKind::Close, {}}, InstanceGuard::answerWait);
    switch (reply.status) {
    case Answer::Status::NoServer:
        return CloseOutcome::NotRunning;
    case Answer::Status::NoReply:
        return CloseOutcome::Unanswered;
    case Answer::Status::Replied:
        break;
    }
    return reply.value > 0 ? CloseOutcome::Closing : CloseOutcome::Refused;
}

}  // namespace qem::ipc
