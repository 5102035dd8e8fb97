// A real HTTP server on 127.0.0.1 for network tests: a free port, handlers set
// by the test, every request recorded, and answers that can be held back until
// the test releases them (a slow or silent server) without the test sleeping.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct SeenRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
};

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    using Handler = std::function<Answer(const SeenRequest&)>;

    LoopbackServer() {
        server.Get(".*", [this](const httplib::Request& rq, httplib::Response& rs) { Serve("GET", rq, rs); });
        server.Post(".*",
                    [this](const httplib::Request& rq, httplib::Response& rs) { Serve("POST", rq, rs); });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only reaches a server whose accept loop runs, so wait for it to begin.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() {
        Release();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    /// Answers every request with this function (default: 200 and "{}").
    void SetHandler(Handler h) {
        std::lock_guard<std::mutex> lock(mutex);
        handler = std::move(h);
    }
    void Answer200(std::string body) {
        SetHandler([body](const SeenRequest&) { return Answer{200, body}; });
    }
    void AnswerStatus(int status) {
        SetHandler([status](const SeenRequest&) { return Answer{status, "{\"error\":true}"}; });
    }
    /// Requests wait for Release() (or the server's end) before they are answered.
    void Hold() {
        std::lock_guard<std::mutex> lock(mutex);
        holding = true;
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            holding = false;
        }
        released.notify_all();
    }
    std::vector<SeenRequest> Requests() {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    std::size_t RequestCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size();
    }

private:
    void Serve(const char* method, const httplib::Request& rq, httplib::Response& rs) {
        SeenRequest r{method, rq.path, "", rq.body};
        for (const auto& [k, v] : rq.params)
            r.query += (r.query.empty() ? "" : "&") + k + "=" + v;
        Handler h;
        {
            std::unique_lock<std::mutex> lock(mutex);
            seen.push_back(r);
            released.wait(lock, [this] { return !holding; });
            h = handler;
        }
        Answer a = h ? h(r) : Answer{200, "{}"};
        rs.status = a.status;
        rs.set_content(a.body, a.contentType.c_str());
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    Handler handler;
    std::vector<SeenRequest> seen;
};

}  // namespace testsupport
