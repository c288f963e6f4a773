// Runs a command RUNS times and prints the median of the first-paint times it
// reports ("first-paint-ms N" on its output), the median wall time, and the
// largest peak resident memory of any run.
//
//   bench_launch RUNS [--silent-server] COMMAND [ARGS...]
//
// With --silent-server a server on 127.0.0.1 accepts connections and never
// answers, and PELAGRUM_SITE_URL points the command at it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3. Without values,
    // as when no run reported a paint, the result is 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

// Listens on 127.0.0.1 and keeps every connection open without a word.
int StartSilentServer() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, so the kernel picks a free one; getsockname reads it back for the
    // caller.
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 16);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::thread([listener] {
        std::vector<int> open;
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection >= 0) {
                // The descriptors are kept and never closed, so a client sees an open connection
                // with no reply rather than a disconnect.
                open.push_back(connection);
            }
        }
    }).detach();
    return ntohs(address.sin_port);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_launch RUNS [--silent-server] COMMAND [ARGS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    int first = 2;
    if (std::strcmp(argv[first], "--silent-server") == 0) {
        const int port = StartSilentServer();
        const std::string url = "http://127.0.0.1:" + std::to_string(port);
        // Set before the first fork, so that every run inherits it.
        setenv("PELAGRUM_SITE_URL", url.c_str(), 1);
        ++first;
    }

    std::vector<double> paints;
    std::vector<double> walls;
    long peakKb = 0;
    std::string extra;
    for (int run = 0; run < runs; ++run) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            return 1;
        }
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            // argv ends with a null pointer, so its tail already is the argument list execvp
            // needs. It returns only on failure; _exit then ends the child without flushing stdio
            // buffers copied from the parent.
            execvp(argv[first], argv + first);
            _exit(127);
        }
        // While the parent held this write end, the read below would never see the end of the
        // output.
        close(pipeFds[1]);
        std::string output;
        char buffer[512];
        ssize_t got = 0;
        // The output is drained before the wait, since a child blocked on a full pipe would never
        // exit.
        while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        }
        close(pipeFds[0]);
        int status = 0;
        rusage usage{};
        // wait4 reports the usage of this one child, so one run's peak does not carry over into
        // the next; Linux gives ru_maxrss in KiB.
        wait4(child, &status, 0, &usage);
        const auto ended = std::chrono::steady_clock::now();
        walls.push_back(std::chrono::duration<double, std::milli>(ended - started).count());
        peakKb = std::max(peakKb, usage.ru_maxrss);
        const auto at = output.find("first-paint-ms ");
        if (at != std::string::npos) {
            // 15 is the length of "first-paint-ms ", so atof starts at the number. A run without
            // that line adds no paint time but still counts in the wall times.
            paints.push_back(std::atof(output.c_str() + at + 15));
        }
        const auto watched = output.find("watched-ms ");
        if (watched != std::string::npos) {
            // Each run overwrites this, so the last reported line is printed, not a median.
            extra = output.substr(watched, output.find('\n', watched) - watched);
        }
    }
    std::printf("first-paint-ms %.1f wall-ms %.1f peak-kb %ld runs %d", Median(paints),
                Median(walls), peakKb, runs);
    if (!extra.empty()) {
        std::printf(" %s", extra.c_str());
    }
    std::printf("\n");
    return 0;
}
