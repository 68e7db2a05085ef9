// The single-instance channel on sockets: messages reach the first instance's handler
// on its loop thread whole, instances in different runtime folders never meet, a killed
// instance leaves nothing that stops the next one, and nothing reaches another user.
#include "platform/posix/socket_instances.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

#include "platform/posix/instance_lock.h"
#include "platform/posix/local_socket.h"
#include "platform/posix/runtime_folder.h"
#include "platform/posix/system_loop.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* address = "Pelmora|BA1";
constexpr uid_t nobody = 65534;

std::string text_of(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

mode_t mode_of(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A running first instance: holds the lock and hears address.
struct FirstInstance {
    explicit FirstInstance(const std::string& folder) : channel(loop, folder, "Pelmora") {
        EXPECT_FALSE(channel.previous_instance());
        channel.listen(address, [this](const std::string& message) {
            heard.push_back(message);
            on_loop_thread = on_loop_thread && std::this_thread::get_id() == loop_thread;
        });
    }
    // Sends message from another channel on a thread of its own while this instance's
    // loop runs, as a second program would; whether send reported it handled.
    bool receive_from(InstanceChannel& sender, const std::string& message) {
        const std::size_t before = heard.size();
        auto sent = std::async(std::launch::async, [&] { return sender.send(address, message); });
        loop.run_until([&] { return heard.size() > before; }, 10s);
        return sent.get();
    }

    posix::SystemLoop loop;
    posix::SocketInstances channel;
    std::vector<std::string> heard;
    const std::thread::id loop_thread = std::this_thread::get_id();
    bool on_loop_thread = true;
};

TEST(SocketInstances, HandsEachMessageWholeToTheFirstInstanceOnItsLoopThread) {
    TempFolder folder;
    FirstInstance first(folder.path());
    posix::SystemLoop second_loop;
    posix::SocketInstances second(second_loop, folder.path(), "Pelmora");
    EXPECT_TRUE(second.previous_instance());
    const std::string messages[] = {"\"/films/my film.avi\"", "a|b|c", "line\r\nnext\r", "片名 «卷一».mp4", "",
                                    text_of(64 * 1024)};
    for (const std::string& message : messages) {
        EXPECT_TRUE(first.receive_from(second, message)) << message.substr(0, 40);
        ASSERT_FALSE(first.heard.empty());
        EXPECT_EQ(first.heard.back(), message);
    }
    EXPECT_EQ(first.heard.size(), std::size(messages));
    EXPECT_TRUE(first.on_loop_thread);
    // Only this user may reach the lock and the socket, and no "|" reaches a file name.
    EXPECT_EQ(mode_of(folder / "Pelmora.lock"), 0600u);
    EXPECT_EQ(mode_of(folder / "Pelmora%7CBA1.sock"), 0600u);
}

TEST(SocketInstances, InstancesInDifferentRuntimeFoldersNeverMeet) {
    TempFolder one, other;
    FirstInstance first(one.path());
    FirstInstance elsewhere(other.path());
    posix::SystemLoop loop;
    posix::SocketInstances sender(loop, other.path(), "Pelmora");
    EXPECT_TRUE(sender.previous_instance());
    EXPECT_TRUE(elsewhere.receive_from(sender, "x"));
    first.loop.pump();
    EXPECT_TRUE(first.heard.empty());
    EXPECT_EQ(elsewhere.heard, std::vector<std::string>{"x"});
}

TEST(SocketInstances, NothingIsHeardAfterStopListening) {
    TempFolder folder;
    FirstInstance first(folder.path());
    first.channel.stop_listening(address);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Pelmora.lock"});
    posix::SystemLoop loop;
    posix::SocketInstances sender(loop, folder.path(), "Pelmora");
    const auto started = std::chrono::steady_clock::now();
    // The first instance still holds the lock, so the sender waits a while for it to
    // listen before it gives up.
    EXPECT_FALSE(sender.send(address, "late"));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1s);
    first.loop.pump();
    EXPECT_TRUE(first.heard.empty());
}

TEST(SocketInstances, ASenderWaitsForAFirstInstanceThatIsNotListeningYet) {
    TempFolder folder;
    posix::SystemLoop loop;
    posix::SocketInstances first(loop, folder.path(), "Pelmora");
    ASSERT_FALSE(first.previous_instance());
    posix::SystemLoop second_loop;
    posix::SocketInstances second(second_loop, folder.path(), "Pelmora");
    ASSERT_TRUE(second.previous_instance());
    auto sent = std::async(std::launch::async, [&] { return second.send(address, "b1.mp4"); });
    std::this_thread::sleep_for(300ms);
    std::vector<std::string> heard;
    first.listen(address, [&](const std::string& message) { heard.push_back(message); });
    loop.run_until([&] { return !heard.empty(); }, 10s);
    EXPECT_TRUE(sent.get());
    EXPECT_EQ(heard, std::vector<std::string>{"b1.mp4"});
}

// A peer of the test's own on the first instance's socket; -1 when it cannot connect.
int raw_peer(const TempFolder& folder, bool blocking = true) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_un target{};
    target.sun_family = AF_UNIX;
    const std::string path = folder / "Pelmora%7CBA1.sock";
    std::memcpy(target.sun_path, path.c_str(), path.size() + 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) return fd;
    ::close(fd);
    return -1;
}

// A peer that sends its message slowly, bit by bit, keeps the first instance from
// hearing others only for the five seconds a whole message may take, and stopping the
// listener does not wait for it at all.
TEST(SocketInstances, ASlowPeerHoldsTheListenerNoLongerThanAMessageMayTake) {
    TempFolder folder;
    FirstInstance first(folder.path());
    const int trickler = raw_peer(folder);
    ASSERT_GE(trickler, 0);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(posix::write_all(trickler, "\x00\x00\x03\xE8", 4, 1000));
    bool hung_up = false;
    while (!hung_up && std::chrono::steady_clock::now() - started < 12s) {
        std::this_thread::sleep_for(250ms);
        char none = 0;
        hung_up = ::send(trickler, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1 ||
                  ::recv(trickler, &none, 1, MSG_DONTWAIT) == 0;
    }
    const auto held = std::chrono::steady_clock::now() - started;
    ::close(trickler);
    EXPECT_TRUE(hung_up);
    EXPECT_GE(held, 4s);
    EXPECT_LT(held, 8s);

    const int silent = raw_peer(folder);
    ASSERT_GE(silent, 0);
    ASSERT_TRUE(posix::write_all(silent, "\x00\x00", 2, 1000));
    std::this_thread::sleep_for(200ms);
    const auto stopping = std::chrono::steady_clock::now();
    first.channel.stop_listening(address);
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 2s);
    ::close(silent);
}

// With the first instance's thread held by a silent peer and its queue of connections
// full, a sender gives up after its few seconds of patience instead of waiting in line.
TEST(SocketInstances, ASenderFacingAFullQueueGivesUpInTime) {
    TempFolder folder;
    FirstInstance first(folder.path());
    const int holding = raw_peer(folder, false);
    ASSERT_GE(holding, 0);
    // Time for the listener's thread to take it and wait for its message.
    std::this_thread::sleep_for(300ms);
    std::vector<int> queued = {holding};
    for (int peer = 0; peer < 64; ++peer)
        if (const int fd = raw_peer(folder, false); fd >= 0) queued.push_back(fd);
    ASSERT_LT(queued.size(), 65u) << "the queue never filled";
    posix::SystemLoop loop;
    posix::SocketInstances sender(loop, folder.path(), "Pelmora");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(sender.send(address, "x"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    for (const int fd : queued) ::close(fd);
}

// A peer that announces an absurd length or ends in the middle is dropped unanswered;
// the instance goes on hearing the next one.
TEST(SocketInstances, BrokenMessagesAreDroppedAndTheNextIsHeard) {
    TempFolder folder;
    FirstInstance first(folder.path());
    const std::string broken[] = {std::string("\xFF\xFF\xFF\xFF", 4), std::string("\x00\x10\x00\x00", 4) + "xyz",
                                  std::string("\x00\x00", 2)};
    for (const std::string& bytes : broken) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un target{};
        target.sun_family = AF_UNIX;
        const std::string path = folder / "Pelmora%7CBA1.sock";
        std::memcpy(target.sun_path, path.c_str(), path.size() + 1);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target), 0);
        ASSERT_TRUE(posix::write_all(fd, bytes.data(), bytes.size(), 1000));
        ::shutdown(fd, SHUT_WR);
        char ack = 0;
        EXPECT_FALSE(posix::read_exact(fd, &ack, 1, 10000));
        ::close(fd);
    }
    first.loop.pump();
    EXPECT_TRUE(first.heard.empty());
    posix::SystemLoop loop;
    posix::SocketInstances second(loop, folder.path(), "Pelmora");
    EXPECT_TRUE(first.receive_from(second, "after"));
    EXPECT_EQ(first.heard, std::vector<std::string>{"after"});
}

TEST(SocketInstances, AnInstanceKilledWhileListeningDoesNotStopTheNext) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        posix::SystemLoop loop;
        posix::SocketInstances channel(loop, folder.path(), "Pelmora");
        if (!channel.previous_instance()) channel.listen(address, [](const std::string&) {});
        const char one = 1;
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &one, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char one = 0;
    const bool listening = ::read(ready[0], &one, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(listening);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Pelmora%7CBA1.sock", "Pelmora.lock"}));

    posix::SystemLoop loop;
    posix::SocketInstances sender(loop, folder.path(), "Pelmora");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(sender.send(address, "nobody hears"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    FirstInstance next(folder.path());
    EXPECT_TRUE(next.receive_from(sender, "a1.mp4"));
    EXPECT_EQ(next.heard, std::vector<std::string>{"a1.mp4"});
}

// Senders look whether the program runs while it is starting; their look must not make
// a program that starts at that instant think another instance holds the lock.
TEST(InstanceLock, ALookAtItLeavesItFreeForAProgramStartingAtThatInstant) {
    TempFolder folder;
    const std::string lock = folder / "Pelmora.lock";
    {
        posix::SystemLoop loop;
        posix::SocketInstances first(loop, folder.path(), "Pelmora");
        ASSERT_FALSE(first.previous_instance());
        EXPECT_TRUE(posix::instance_lock_held(lock));
    }
    EXPECT_FALSE(posix::instance_lock_held(lock));
    std::atomic<bool> starting = true;
    std::thread looker([&] {
        while (starting) posix::instance_lock_held(lock);
    });
    int thought_second = 0;
    for (int start = 0; start < 2000; ++start) {
        posix::SystemLoop loop;
        posix::SocketInstances next(loop, folder.path(), "Pelmora");
        if (next.previous_instance()) ++thought_second;
    }
    starting = false;
    looker.join();
    EXPECT_EQ(thought_second, 0);
}

// Another user's folder or socket is never used, even where this user could reach it.
TEST(SocketInstances, NeverTalksThroughAnotherUsersFolderOrSocket) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder or socket to another user";
    for (const bool whole_folder : {true, false}) {
        TempFolder folder;
        FirstInstance first(folder.path());
        const std::string path = whole_folder ? folder.path() : folder / "Pelmora%7CBA1.sock";
        ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
        posix::SystemLoop loop;
        posix::SocketInstances sender(loop, folder.path(), "Pelmora");
        EXPECT_FALSE(sender.send(address, "x")) << path;
        first.loop.pump();
        EXPECT_TRUE(first.heard.empty()) << path;
        ASSERT_EQ(::chown(folder.path().c_str(), 0, 0), 0);
    }
}

// Where another user can reach the socket, the first instance still hears only its own
// user: that user's message is not handed on nor acknowledged.
TEST(SocketInstances, AnotherUsersMessageIsNeitherHeardNorAcknowledged) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can let another user reach the socket";
    TempFolder folder;
    FirstInstance first(folder.path());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0711), 0);
    ASSERT_EQ(::chmod((folder / "Pelmora%7CBA1.sock").c_str(), 0666), 0);
    const std::string message = "b1.mp4";
    sockaddr_un target{};
    target.sun_family = AF_UNIX;
    const std::string path = folder / "Pelmora%7CBA1.sock";
    std::memcpy(target.sun_path, path.c_str(), path.size() + 1);
    // The listener's thread runs on: the child only makes system calls.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setuid(nobody) != 0) ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) ::_exit(2);
        char ack = 0;
        const bool acknowledged =
            posix::write_message(fd, message, 5000) && posix::read_exact(fd, &ack, 1, 5000) && ack == 1;
        ::_exit(acknowledged ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) first.loop.run_until([] { return false; }, 10ms);
    first.loop.pump();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: acknowledged, 2: could not connect, 3: could not become another user";
    EXPECT_TRUE(first.heard.empty());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0700), 0);
}

TEST(SocketFileName, IsAPlainNameOfBoundedLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"Pelmora|BA1", "Pelmora%7CBA1"},
        {"../up/..", "%2E.%2Fup%2F.."},
        {"a b", "a%20b"},
        {"é", "%C3%A9"},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(posix::socket_file_name(given), expected) << given;
    const std::string long_one = posix::socket_file_name(std::string(300, 'x') + "1");
    EXPECT_LE(long_one.size(), 64u);
    EXPECT_NE(long_one, posix::socket_file_name(std::string(300, 'x') + "2"));
}

// XDG_RUNTIME_DIR for one test, put back afterwards.
class RuntimeDirVariable {
public:
    explicit RuntimeDirVariable(const char* value) {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) saved_ = old;
        if (value) ::setenv("XDG_RUNTIME_DIR", value, 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeDirVariable() {
        if (saved_) ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeDirVariable(const RuntimeDirVariable&) = delete;
    RuntimeDirVariable& operator=(const RuntimeDirVariable&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(RuntimeFolder, IsTheUsersOwnAndPrivateOrNone) {
    TempFolder folder;
    {
        RuntimeDirVariable given(folder.path().c_str());
        EXPECT_EQ(posix::runtime_folder("Pelmora"), folder.path());
        ::chmod(folder.path().c_str(), 0755);
        std::string problem;
        EXPECT_EQ(posix::runtime_folder("Pelmora", &problem), std::nullopt);
        EXPECT_EQ(problem, folder.path() + " (XDG_RUNTIME_DIR) is not a folder of this user's that no one else may enter");
        ::chmod(folder.path().c_str(), 0700);
    }
    RuntimeDirVariable unset(nullptr);
    const std::string name = "socket-instances-test-" + std::to_string(::getpid());
    const std::string made = "/tmp/" + name + "-" + std::to_string(::geteuid());
    EXPECT_EQ(posix::runtime_folder(name), made);
    EXPECT_EQ(mode_of(made), 0700u);
    ::chmod(made.c_str(), 0755);
    EXPECT_EQ(posix::runtime_folder(name), std::nullopt);
    ::rmdir(made.c_str());
    ASSERT_EQ(::symlink(folder.path().c_str(), made.c_str()), 0);
    EXPECT_EQ(posix::runtime_folder(name), std::nullopt);
    ::unlink(made.c_str());
    // A file in the folder's place cannot be made a folder.
    std::ofstream{made};
    std::string problem;
    EXPECT_EQ(posix::runtime_folder(name, &problem), std::nullopt);
    EXPECT_EQ(problem, made + " is not a folder of this user's that no one else may enter");
    ::unlink(made.c_str());
}

}  // namespace
