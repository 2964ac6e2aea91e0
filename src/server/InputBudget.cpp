/*
 * Makes room for a read by closing other accounts' connections, the fullest first, until the total
 * fits or the reader itself would be next.
 */
#include "server/InputBudget.h"

#include "foundation/Debug.h"
#include "server/Client.h"

#include <algorithm>

namespace Server {

void InputBudget::remove(const Client* client)
{
    clients_.removeOne(client);
}

bool InputBudget::take(Client& reader, qsizetype bytes)
{
    const auto heldBy = [&](const Client* client) { return client->pendingSize() + (client == &reader ? bytes : 0); };
    while (held_ + bytes > Size) {
        Client* largest = nullptr;
        for (Client* client : std::as_const(clients_)) {
            // A connection that has closed still holds its input until the server sees it go.
            const bool mayMakeRoom = !client->account().isOwn() && heldBy(client) > 0;
            if (mayMakeRoom && (!largest || heldBy(client) > heldBy(largest)))
                largest = client;
        }
        // The reader is not closed here: on false, Client::_readMessage closes it.
        if (!largest || largest == &reader)
            return false;

        Debug::line(1, "InputBudget::take - another account's connection holds the most input. ",
                    largest->isOpen() ? "Closing." : "Forgetting it.");
        // close() sets the pending size to zero, which lowers held_ through change(), so each
        // round frees something and the loop ends.
        largest->close();
    }
    return true;
}

} // namespace Server
