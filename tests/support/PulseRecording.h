// A recording of what reaches a PulseAudio sink, from its monitor with
// parec, for tests that run under tests/support/with_pulseaudio.sh.
#pragma once

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

// parec on one sink's monitor, writing raw 16-bit stereo to a file.
class Recording {
public:
    explicit Recording(const std::string& sink) {
        m_path = std::filesystem::temp_directory_path() /
                 ("pulse-record-" + std::to_string(::getpid()) + "-" + sink + ".raw");
        const std::string device = sink + ".monitor";
        const std::string file = m_path.string();
        const char* argv[] = {"parec",          "-d",           device.c_str(), "--raw",
                              "--format=s16le", "--rate=44100", "--channels=2", "--latency-msec=20",
                              file.c_str(),     nullptr};
        if (posix_spawnp(&m_pid, "parec", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0) {
            m_pid = 0;
        }
    }
    ~Recording() { stop(); }

    bool isRunning() const { return m_pid != 0; }
    std::uintmax_t bytes() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(m_path, error);
        return error ? 0 : size;
    }
    // The bytes of seconds of sound, as parec records it here.
    static constexpr std::uintmax_t bytesFor(double seconds) {
        return static_cast<std::uintmax_t>(seconds * kRate) * kBytesPerFrame;
    }
    // Whether it holds seconds of sound more than it held at since (bytes).
    bool hasRecorded(double seconds, std::uintmax_t since = 0) const {
        return bytes() >= since + bytesFor(seconds);
    }
    // Stops parec and returns the loudest sample it recorded (0 to 32767),
    // from fromByte on.
    int stopAndPeak(std::uintmax_t fromByte = 0) {
        stop();
        std::ifstream in(m_path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(fromByte));
        std::vector<std::int16_t> samples;
        std::int16_t s = 0;
        while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
            samples.push_back(s);
        }
        std::filesystem::remove(m_path);
        int peak = 0;
        for (std::int16_t v : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        return peak;
    }

private:
    static constexpr int kRate = 44100;
    static constexpr int kBytesPerFrame = 4; // 16-bit stereo

    void stop() {
        if (m_pid != 0) {
            ::kill(m_pid, SIGINT);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = 0;
        }
    }

    std::filesystem::path m_path;
    pid_t m_pid = 0;
};

} // namespace testsupport
