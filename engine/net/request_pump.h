#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/net_settings.h"

namespace engine::net {

class WebRequest;

// Drives every running WebRequest on one libcurl multi handle, without threads. The
// player calls Poll at the start of each frame; requests finish and their callbacks run
// only inside Poll.
class RequestPump {
public:
    RequestPump();
    ~RequestPump();
    RequestPump(const RequestPump&) = delete;
    RequestPump& operator=(const RequestPump&) = delete;

    // The pump of the running player, made on first use.
    static RequestPump& Current();
    // Aborts every running request (no callbacks) and drops the current pump with its
    // settings; the player calls it at shutdown. Called inside Poll (from a callback),
    // it takes effect when that Poll returns.
    static void Reset();

    // Read when a request starts.
    NetSettings settings;

    // Moves every transfer on without blocking, finishes the requests whose replies are
    // complete, then runs their callbacks in the order they finished.
    void Poll();
    // Blocks up to `timeout` until a running transfer has socket activity (at once when
    // a local read waits). For tests and tools that pump without a frame loop.
    void Wait(std::chrono::milliseconds timeout);
    // Requests sent and not yet finished.
    std::size_t RunningCount() const;

private:
    friend class WebRequest;
    struct Transfer;

    void Start(std::shared_ptr<WebRequest> request);
    void Cancel(WebRequest& request);
    void FinishTransfer(Transfer& transfer, int curlCode, std::vector<std::shared_ptr<WebRequest>>& finished);
    void FinishFileRead(WebRequest& request);
    void AbortAll();

    // Drops what arrived of a body past its cap, and its memory.
    static void RefuseBody(Transfer& t);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::shared_ptr<WebRequest>> fileReads_;
    bool polling_ = false;
    bool resetRequested_ = false;
};

}  // namespace engine::net
