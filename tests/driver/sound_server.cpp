#include "driver/sound_server.h"

#include <sys/prctl.h>
#include <sys/un.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "common/paths.h"
#include "driver/input.h"
#include "support/sandbox.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

constexpr char SinkName[] = "heard";

// A server or recorder that outlives this process would run on with nobody to end it.
void EndWithParent() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

void Prepare(QProcess& process, const QString& program, const QStringList& arguments,
             const Path& log) {
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardErrorFile(ToText(log), QIODevice::Append);
  process.setChildProcessModifier(EndWithParent);
}

}  // namespace

SoundServer::SoundServer(int channels, int sampleRate)
    : channels_(channels), sampleRate_(sampleRate) {
  std::string pattern = fs::temp_directory_path() / "quorvane-sound-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
  folder_ = pattern;
  // The server keeps its socket, its cookie and its state there, and none of the user's. A
  // socket's path has room for little more than a hundred bytes: beside a long TMPDIR, the socket
  // has a private folder of its own in /tmp.
  runtime_ = folder_ / "runtime";
  if ((runtime_ / "native").native().size() >= sizeof(sockaddr_un::sun_path)) {
    std::string shortPattern = "/tmp/quorvane-sound-XXXXXX";
    if (!mkdtemp(shortPattern.data())) throw std::system_error(errno, std::generic_category());
    runtime_ = shortPattern;
  }
  fs::create_directory(runtime_);
  fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
  const Path& runtime = runtime_;
  const Path socket = runtime / "native";
  // Only what is asked for here: not the system's configuration, nor its script of modules.
  Put(folder_ / "daemon.conf", "");
  Put(folder_ / "client.conf", "autospawn = no\n");

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"PULSE_SERVER", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  const auto set = [&](const char* name, const Path& path) {
    environment.insert(name, ToText(path));
  };
  set("HOME", folder_);
  set("XDG_CONFIG_HOME", folder_ / "config");
  set("XDG_RUNTIME_DIR", runtime);
  set("PULSE_RUNTIME_PATH", runtime);
  set("PULSE_STATE_PATH", folder_ / "state");
  set("PULSE_CONFIG", folder_ / "daemon.conf");
  // Not the desktop's message bus, where a server that is found would stand in for the user's.
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + ToText(folder_ / "no-bus"));
  server_.setProcessEnvironment(environment);
  // As root it warns that it is not meant to run as root but as the system's server. A desktop
  // has a server for each user, though, and this is one for whoever runs the tests.
  Prepare(server_, "pulseaudio",
          {"--daemonize=no", "-n", "--use-pid-file=no", "--exit-idle-time=-1", "--realtime=no",
           "--high-priority=no", "--log-target=stderr",
           // Without rewinds, so that the monitor hears each sample once: a sink that rewinds
           // to mix a new sound sooner plays it whole, but its monitor has sent on the silence
           // in its place.
           QString("--load=module-null-sink sink_name=%1 format=s16le rate=%2 channels=%3 "
                   "norewinds=1")
               .arg(SinkName)
               .arg(sampleRate)
               .arg(channels),
           // Its folder lets no other user reach the socket.
           "--load=module-native-protocol-unix auth-anonymous=1 socket=" + ToText(socket)},
          folder_ / "server.log");
  Prepare(recorder_, "parec",
          {QString("--device=%1.monitor").arg(SinkName), "--raw", "--format=s16le",
           QString("--rate=%1").arg(sampleRate), QString("--channels=%1").arg(channels),
           "--latency-msec=10"},
          folder_ / "recorder.log");

  // For the programs of this process, sound programs and the recorder alike.
  const auto point = [&](const char* name, const std::string& value) {
    const char* before = std::getenv(name);
    replaced_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(name, value.c_str(), 1);
  };
  point("PULSE_SERVER", "unix:" + socket.native());
  point("PULSE_CLIENTCONFIG", folder_ / "client.conf");
  point("PULSE_COOKIE", folder_ / "cookie");
  Start();
}

SoundServer::~SoundServer() {
  Stop();
  for (const auto& [name, value] : replaced_) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  if (testing::Test::HasFailure()) {
    std::cerr << "The sound server said:\n"
              << Contents(folder_ / "server.log") << Contents(folder_ / "recorder.log");
  }
  std::error_code ignored;
  fs::remove_all(runtime_, ignored);
  fs::remove_all(folder_, ignored);
}

void SoundServer::Start() {
  const Path socket = runtime_ / "native";
  fs::remove(socket);
  server_.start();
  const bool listening =
      server_.waitForStarted() &&
      WaitFor([&] { return fs::exists(socket) || server_.state() == QProcess::NotRunning; }) &&
      server_.state() == QProcess::Running;
  if (!listening) {
    ADD_FAILURE() << "The sound server did not start; is pulseaudio installed?";
    return;
  }
  recorder_.setStandardOutputFile(ToText(folder_ / "heard"), QIODevice::Truncate);
  recorder_.start();
  heard_ = 0;
  // The monitor of a null sink hears silence while nothing plays.
  if (!recorder_.waitForStarted() || !WaitFor([&] { return !Recording().empty(); })) {
    ADD_FAILURE() << "The sound server's monitor could not be recorded";
  }
}

void SoundServer::Stop() {
  // The recorder goes by itself when its server goes, but maybe not at once.
  for (QProcess* process : {&server_, &recorder_}) {
    process->terminate();
    process->waitForFinished();
  }
}

std::vector<std::int16_t> SoundServer::Recording() const {
  const Bytes bytes = ReadFile(folder_ / "heard").value_or(Bytes());
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), std::span(samples).size_bytes());
  return samples;
}

std::optional<std::size_t> SoundServer::FirstSound(
    const std::vector<std::int16_t>& recording) const {
  if (heard_ >= recording.size()) return std::nullopt;
  const auto first = std::find_if(recording.begin() + static_cast<std::ptrdiff_t>(heard_),
                                  recording.end(), [](std::int16_t sample) { return sample != 0; });
  if (first == recording.end()) return std::nullopt;
  return static_cast<std::size_t>(first - recording.begin());
}

std::optional<testing::AssertionResult> SoundServer::Judge(
    const std::vector<std::int16_t>& sound, const std::vector<std::int16_t>& recording) {
  const auto tenth = static_cast<std::size_t>(sampleRate_ * channels_ / 10);
  const std::optional<std::size_t> first = FirstSound(recording);
  if (!first) return std::nullopt;
  std::size_t at = *first;
  std::size_t heard = 0;
  std::size_t gaps = 0;
  for (; at < recording.size() && heard < sound.size(); ++at) {
    if (recording[at] == sound[heard]) {
      ++heard;
    } else if (recording[at] != 0) {
      return testing::AssertionFailure()
             << "Sample " << heard << " of the " << sound.size() << " of the sound was heard as "
             << recording[at] << ", not " << sound[heard];
    } else if (++gaps > 5 * tenth) {
      return testing::AssertionFailure()
             << "Only " << heard << " of the " << sound.size() << " samples were heard";
    }
  }
  if (heard < sound.size() || recording.size() < at + tenth) return std::nullopt;
  heard_ = at + tenth;
  const auto after = std::find_if(recording.begin() + static_cast<std::ptrdiff_t>(at),
                                  recording.begin() + static_cast<std::ptrdiff_t>(heard_),
                                  [](std::int16_t sample) { return sample != 0; });
  if (after != recording.begin() + static_cast<std::ptrdiff_t>(heard_)) {
    return testing::AssertionFailure()
           << "After the " << sound.size() << " samples of the sound, " << *after << " was heard";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult SoundServer::Hears(const std::vector<std::int16_t>& sound) {
  std::vector<std::int16_t> recording;
  std::optional<testing::AssertionResult> judged;
  const bool told = WaitFor([&] {
    recording = Recording();
    return (judged = Judge(sound, recording)).has_value();
  });
  if (told && *judged) return *judged;
  // The next sound is looked for in what comes after.
  const bool heard = FirstSound(recording).has_value();
  heard_ = recording.size();
  if (told) return *judged;
  return testing::AssertionFailure()
         << (heard ? "The sound was not heard to its end" : "Nothing was heard");
}

bool SoundServer::Hearing() {
  return WaitFor([&] { return FirstSound(Recording()).has_value(); });
}

}  // namespace quorvane
