#include "server/Client.h"

#include "foundation/Debug.h"
#include "foundation/XmlDocument.h"
#include "foundation/XmlNodes.h"
#include "server/InputBudget.h"

#include <algorithm>
#include <utility>

namespace Server {

namespace {

constexpr QLatin1StringView MessageTag{"_t"};
constexpr QByteArrayView StartMarker{"<_t>"};
constexpr QByteArrayView EndMarker{"</_t>"};

/// What the socket may read ahead in one turn of the event loop.
constexpr qint64 ReadBufferSize = 1 << 16;

/// A peer that leaves more than this unread is not listening, and is not worth the memory.
constexpr qint64 MaximumUnsentSize = 4 * Client::MaximumMessageSize;

int nextId = 0;

} // namespace

Client::Client(QObject* parent, QTcpSocket* socket) : QObject(parent), Counter("Client"), id_(nextId++), socket_(socket)
{
    Debug::entry();
    socket_->setReadBufferSize(ReadBufferSize);
    connect(socket_, &QTcpSocket::connected, this, &Client::_forgetInput);
    connect(socket_, &QTcpSocket::connected, this, &Client::_sendCommands);
    connect(socket_, &QTcpSocket::readyRead, this, &Client::_readMessage);
}

Client::~Client()
{
    setInputBudget(nullptr);
}

void Client::setInputBudget(InputBudget* budget)
{
    if (budget_) {
        budget_->change(-pendingSize_);
        budget_->remove(this);
    }
    budget_ = budget;
    if (budget_) {
        budget_->add(this);
        budget_->change(pendingSize_);
    }
}

void Client::close()
{
    _forgetInput();
    socket_->abort();
}

bool Client::sendCommand(const ServerCommand& command)
{
    commands_.append(command);
    if (socket_->state() == QAbstractSocket::ConnectedState)
        _sendCommands();
    return true;
}

void Client::_sendCommands()
{
    if (commands_.isEmpty())
        return;

    if (socket_->bytesToWrite() > MaximumUnsentSize) {
        Debug::line(1, "Client::_sendCommands - the peer does not read. Closing.");
        socket_->abort();
        return;
    }

    QDomDocument document;
    QDomNode message = document.appendChild(document.createElement(MessageTag));
    for (const ServerCommand& command : std::exchange(commands_, {}))
        message.appendChild(command.domElement(document));

    socket_->write(document.toString(1).toUtf8() + '\n');
    socket_->flush();
}

bool Client::_readMessage()
{
    bool hasRead = false;
    while (socket_->isOpen() && socket_->bytesAvailable() > 0) {
        const qint64 wanted = std::min(socket_->bytesAvailable(), MaximumMessageSize - pendingSize_);
        if (wanted <= 0) {
            Debug::line(1, "Client::_readMessage - message too long. Closing.");
            close();
            break;
        }
        if (budget_ && !budget_->take(*this, wanted)) {
            Debug::line(1, "Client::_readMessage - the connections hold too much input. Closing.");
            close();
            break;
        }

        const QByteArray bytes = socket_->read(wanted);
        if (bytes.isEmpty())
            break;

        hasRead = true;
        _setPendingSize(pendingSize_ + bytes.size());
        buffer_.append(bytes.constData()); // up to a zero byte, which no XML text holds
        _deliverCompleteMessages();
    }
    return hasRead;
}

void Client::_deliverCompleteMessages()
{
    bool hasCut = false;
    // Handling a command can close the connection, and then the rest is of no interest.
    while (socket_->isOpen()) {
        const qsizetype start = buffer_.indexOf(StartMarker);
        const qsizetype marker = start < 0 ? -1 : buffer_.indexOf(EndMarker, start + StartMarker.size());
        if (marker < 0)
            break;

        const qsizetype end = marker + EndMarker.size();
        const QByteArray message = buffer_.mid(start, end - start);
        buffer_.remove(0, end);
        _setPendingSize(buffer_.size());
        hasSpoken_ = true;
        hasCut = true;
        _deliver(message);
    }

    // The memory of a long message goes back when it has been handled, not when the connection closes. Cutting off
    // the front of the bytes keeps it.
    if (hasCut)
        buffer_ = QByteArray(buffer_.constData(), buffer_.size());
}

void Client::_deliver(const QByteArray& message)
{
    XmlDocument document;
    if (!document.setContent(QString::fromUtf8(message))) {
        Debug::line(1, document.error());
        return;
    }

    for (const QDomElement& element : Xml::children(document.documentElement())) {
        if (element.tagName() != ServerCommand::Tag) {
            Debug::line(0, "ServerCommand::_readMessage - unrecognized tagname: ", element.tagName());
            continue;
        }
        ServerCommand command(element);
        command.setClientId(id_);
        emit commandAvailable(command);
    }
}

void Client::_forgetInput()
{
    buffer_.clear();
    _setPendingSize(0);
}

void Client::_setPendingSize(qsizetype size)
{
    if (budget_)
        budget_->change(size - pendingSize_);
    pendingSize_ = size;
}

} // namespace Server
