// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Watches a program's windows from outside, through X events: when its main window is mapped,
// how much memory it holds then, and whether it exits cleanly when closed like a user would.
// Nothing here changes the program being measured.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs one of four jobs over a single X connection and reports through standard output and the
// exit code. Launch starts a child, follows X events until one of its windows is mapped, then
// samples /proc, asks the window to close and waits for the child. The two waiting jobs poll the
// state of windows until a condition holds or time runs out, and the last just sends the close
// request. A window is matched to a process by the pid it advertises, so a program that sets no
// such property is not found. The error handler must be installed before any window is examined.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows come and go while we look at them; a BadWindow is expected, not fatal.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// Interned once for the whole run. With False as the last argument the server creates a missing
// atom, so a lookup does not come back as None merely because no client has used the name yet.
struct Atoms {
    Atom pid, protocols, deleteWindow;
    explicit Atoms(Display* d)
        : pid(XInternAtom(d, "_NET_WM_PID", False)),
          protocols(XInternAtom(d, "WM_PROTOCOLS", False)),
          deleteWindow(XInternAtom(d, "WM_DELETE_WINDOW", False)) {}
};

// Empty when the window is gone, has no pid property, or holds one of another type or size. An
// empty result compares unequal to every pid, so callers can compare directly.
std::optional<long> WindowPid(Display* d, const Atoms& atoms, Window w) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(d, w, atoms.pid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            // Xlib hands back format 32 items as C longs, even where a long has 64 bits, so the
            // buffer is not read as a 32-bit integer.
            pid = *reinterpret_cast<unsigned long*>(data);
        }
    }
    if (data) XFree(data);
    return pid;
}

// IsViewable requires the window and all its ancestors to be mapped. Override-redirect windows,
// such as menus and tooltips, are not counted.
bool IsViewableClientOf(Display* d, const Atoms& atoms, Window w, long pid) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) return false;
    return a.map_state == IsViewable && !a.override_redirect && WindowPid(d, atoms, w) == pid;
}

// Client windows sit directly under the root, or one or two levels down inside a frame.
void CollectClients(Display* d, const Atoms& atoms, Window w, int depth, long pid,
                    std::vector<Window>& found) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    // Fails when the window vanished after its parent was listed; there is no child list to free
    // then.
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return;
    for (unsigned int i = 0; i < n; ++i) {
        if (IsViewableClientOf(d, atoms, children[i], pid)) {
            found.push_back(children[i]);
        } else if (depth < 3) {
            // Started at depth 0, the calls go down to depth 3, so windows up to four levels below
            // the root are tested. A match is not searched any further.
            CollectClients(d, atoms, children[i], depth + 1, pid, found);
        }
    }
    if (children) XFree(children);
}

// Waits for X input or the timeout, whichever comes first.
void WaitForEvents(Display* d, int milliseconds) {
    // Events already read into Xlib's queue no longer make the socket readable, so poll would
    // sleep through them. XPending also flushes pending requests.
    if (XPending(d)) return;
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, milliseconds);
}

// For loops that look at window state instead of events. Left in the queue, the events would make
// WaitForEvents return at once and turn those loops into a busy spin.
void DrainEvents(Display* d) {
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
    }
}

// Asks the client to close the window itself; nothing is destroyed here.
void SendDeleteWindow(Display* d, const Atoms& atoms, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = atoms.protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(atoms.deleteWindow);
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. The flush
    // matters because no other Xlib call need follow.
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

// -1 marks a figure that was not found, which keeps it apart from a real zero.
struct ProcMemory {
    long hwmKb = -1, rssKb = -1, anonKb = -1, fileKb = -1, threads = -1;
};

// If the process is gone the file does not open and every field stays at -1.
ProcMemory ReadProcMemory(pid_t pid) {
    ProcMemory m;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmHWM:" && status >> value) m.hwmKb = value;
        if (key == "VmRSS:" && status >> value) m.rssKb = value;
        if (key == "RssAnon:" && status >> value) m.anonKb = value;
        if (key == "RssFile:" && status >> value) m.fileKb = value;
        if (key == "Threads:" && status >> value) m.threads = value;
        // Drops the rest of the line, so the next word read is a key again. For "VmRSS: 5120 kB"
        // the key and 5120 have been taken and " kB" is skipped.
        status.ignore(1 << 20, '\n');
    }
    return m;
}

// Returns the raw wait status, to be decoded with the W macros, or nothing on timeout, when the
// child is still running. Success reaps the child, so its status can be collected only once.
std::optional<int> WaitForExit(pid_t child, int timeoutMs) {
    const auto start = Clock::now();
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return status;
        if (MillisecondsSince(start) > timeoutMs) return std::nullopt;
        usleep(2000);
    }
}

void PrintExit(std::optional<int> status) {
    if (!status) {
        std::printf("exit=timeout\n");
    } else if (WIFEXITED(*status)) {
        std::printf("exit=%d\n", WEXITSTATUS(*status));
    } else if (WIFSIGNALED(*status)) {
        std::printf("exit=signal%d\n", WTERMSIG(*status));
    }
}

// The exclude set has two uses: windows to skip for wait-window, and the target windows for
// wait-gone and close. The command pointers refer to argv and are not owned.
struct Options {
    int settleMs = 500;
    int timeoutMs = 20000;
    int exitTimeoutMs = 20000;
    long pid = 0;
    std::set<Window> exclude;
    std::vector<char*> command;
};

// launch: exec the command and time its first mapped top-level window; then, after settleMs,
// read its memory and close it with WM_DELETE_WINDOW.
int Launch(Display* d, const Atoms& atoms, const Options& o) {
    const Window root = DefaultRootWindow(d);
    // Selected and synced before the fork, so the server is already reporting new windows when the
    // child creates its first one.
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    std::set<Window> candidates;

    // Taken before the fork, so the map time includes process creation, exec and loading.
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Closes only the inherited descriptor. XCloseDisplay would talk to the server over the
        // connection the parent is still using.
        close(ConnectionNumber(d));
        std::vector<char*> argv = o.command;
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if exec fails. _exit skips the exit handlers and the stdio buffers copied
        // from the parent; the parent then reports exit=127.
        _exit(127);
    }

    std::optional<Window> main;
    double mapMs = 0;
    while (!main) {
        if (MillisecondsSince(start) > o.timeoutMs) {
            std::printf("map=timeout\n");
            kill(child, SIGKILL);
            PrintExit(WaitForExit(child, 5000));
            return 1;
        }
        // The short limit lets the timeout and an early exit of the child be noticed even when no
        // X event arrives.
        WaitForEvents(d, 20);
        while (XPending(d) && !main) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == root &&
                !e.xcreatewindow.override_redirect) {
                const Window w = e.xcreatewindow.window;
                // The window's own map event, wherever the window manager reparents it.
                XSelectInput(d, w, StructureNotifyMask);
                candidates.insert(w);
                // It may have been mapped before the selection reached the server.
                if (IsViewableClientOf(d, atoms, w, child)) {
                    main = w;
                    mapMs = MillisecondsSince(start);
                }
            } else if (e.type == MapNotify && e.xmap.event == e.xmap.window &&
                       candidates.count(e.xmap.window) &&
                       WindowPid(d, atoms, e.xmap.window) == child) {
                // The root selection reports maps too, with the root as the event window;
                // requiring event and window to be equal keeps just the reports from the window's
                // own selection. The pid test drops windows of other programs.
                mapMs = MillisecondsSince(start);
                main = e.xmap.window;
            }
        }
        int status = 0;
        // The child ended before showing a window. Once a window is found this must not run,
        // because it would reap the status that the final WaitForExit needs.
        if (!main && waitpid(child, &status, WNOHANG) == child) {
            std::printf("map=never\n");
            PrintExit(status);
            return 1;
        }
    }
    std::printf("window=0x%lx\nmap_ms=%.2f\n", *main, mapMs);
    // Output to a pipe is buffered, so without the flush a reader would not get the window id
    // until later.
    std::fflush(stdout);

    const auto mapped = Clock::now();
    while (MillisecondsSince(mapped) < o.settleMs) {
        WaitForEvents(d, 10);
        DrainEvents(d);
    }
    // A settle time of 0 reads the memory at once, while -1 skips the report; the loop above runs
    // for neither.
    if (o.settleMs >= 0) {
        const ProcMemory m = ReadProcMemory(child);
        std::printf("hwm_kb=%ld\nrss_kb=%ld\nanon_kb=%ld\nfile_kb=%ld\nthreads=%ld\n", m.hwmKb,
                    m.rssKb, m.anonKb, m.fileKb, m.threads);
    }
    SendDeleteWindow(d, atoms, *main);
    const auto status = WaitForExit(child, o.exitTimeoutMs);
    if (!status) kill(child, SIGKILL);
    PrintExit(status);
    // 0 only if the child ended by itself, in time, with code 0. A signal, another code or a
    // timeout gives 1.
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 ? 0 : 1;
}

// wait-window: print the first viewable top-level window of the process that is not excluded.
int WaitWindow(Display* d, const Atoms& atoms, const Options& o) {
    // The events serve only to wake the loop early. Each pass scans the tree afresh, so windows
    // mapped before the start are found as well.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    const auto start = Clock::now();
    while (MillisecondsSince(start) < o.timeoutMs) {
        std::vector<Window> found;
        CollectClients(d, atoms, DefaultRootWindow(d), 0, o.pid, found);
        for (Window w : found) {
            if (!o.exclude.count(w)) {
                std::printf("0x%lx\n", w);
                return 0;
            }
        }
        WaitForEvents(d, 20);
        DrainEvents(d);
    }
    return 1;
}

// wait-gone: return once the window is unmapped or destroyed.
int WaitGone(Display* d, const Options& o) {
    // Returns as soon as one of the given windows is no longer viewable, not when all are. The
    // caller ensures that the set is not empty.
    const auto start = Clock::now();
    while (MillisecondsSince(start) < o.timeoutMs) {
        for (Window w : o.exclude) {
            XWindowAttributes a{};
            // A destroyed window makes the query fail, which counts as gone; this relies on the
            // error handler that lets the program continue.
            if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return 0;
        }
        usleep(10000);
    }
    return 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: x_probe launch [--settle-ms N|-1] [--timeout-ms N] [--exit-timeout-ms N]"
                 " -- command...\n"
                 "       x_probe wait-window --pid PID [--exclude WINDOW]... [--timeout-ms N]\n"
                 "       x_probe wait-gone WINDOW [--timeout-ms N]\n"
                 "       x_probe close WINDOW\n");
    // 2 stands for wrong usage or no display, leaving 1 for a job that ran and failed or timed
    // out.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    Options o;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the following argument by moving i. A missing value reads as "0", so a trailing
        // --pid gives pid 0 and wait-window is then refused.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--") {
            // Everything after the separator belongs to the command, so its own options are not
            // parsed here.
            o.command.assign(argv + i + 1, argv + argc);
            break;
        } else if (a == "--settle-ms") {
            o.settleMs = std::atoi(next());
        } else if (a == "--timeout-ms") {
            o.timeoutMs = std::atoi(next());
        } else if (a == "--exit-timeout-ms") {
            o.exitTimeoutMs = std::atoi(next());
        } else if (a == "--pid") {
            o.pid = std::atol(next());
        } else if (a == "--exclude") {
            o.exclude.insert(std::strtoul(next(), nullptr, 0));
        } else if (a.rfind("0x", 0) == 0) {
            // A bare window id needs the 0x prefix, the form in which the other modes print it; a
            // plain decimal number ends in the usage text.
            o.exclude.insert(std::strtoul(a.c_str(), nullptr, 0));
        } else {
            return Usage();
        }
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x_probe: cannot open display\n");
        return 2;
    }
    // Xlib's default handler ends the program on the first protocol error, such as a window
    // closing between two requests.
    XSetErrorHandler(IgnoreXErrors);
    const Atoms atoms(d);
    int rc = 2;
    if (mode == "launch" && !o.command.empty()) {
        rc = Launch(d, atoms, o);
    } else if (mode == "wait-window" && o.pid > 0) {
        rc = WaitWindow(d, atoms, o);
    } else if (mode == "wait-gone" && !o.exclude.empty()) {
        rc = WaitGone(d, o);
    } else if (mode == "close" && !o.exclude.empty()) {
        // The set is ordered, so with several ids only the lowest one is sent the request.
        SendDeleteWindow(d, atoms, *o.exclude.begin());
        rc = 0;
    } else {
        Usage();
    }
    XCloseDisplay(d);
    return rc;
}
