#pragma once

#include <QList>

namespace Server {

class Client;

/// The unfinished messages that the connections accepted by a server may hold together. When the connections would
/// hold more, those of other accounts make room, the one that holds most first. The user's own are never closed for
/// another account's input.
class InputBudget
{
public:
    static constexpr qsizetype Size = 4 << 20;

    void add(Client* client) { clients_.append(client); }
    void remove(const Client* client);

    /// Whether the connection may hold so many more bytes than it does. Closes connections to make room, which can
    /// be the asking one.
    bool take(Client& reader, qsizetype bytes);
    /// What a connection has changed in what it holds.
    void change(qsizetype bytes) { held_ += bytes; }

    qsizetype held() const { return held_; }

private:
    QList<Client*> clients_;
    qsizetype held_ = 0;
};

} // namespace Server
