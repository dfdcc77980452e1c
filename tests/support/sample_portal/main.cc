// kvad-sample-portal: the sample portal as a program, for trying the controls on line by hand.
//
//   kvad-sample-portal --examples DIR --log FILE [--port N] [--address-file FILE]
//
// Prints the portal's address ("http://127.0.0.1:PORT") once it listens (and writes it into
// the address file), then answers until it gets SIGTERM or SIGINT, or its parent ends.

#include <signal.h>
#include <sys/prctl.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/sample_portal/sample_portal.h"

namespace {

constexpr char kUsage[] =
    "usage: kvad-sample-portal --examples DIR --log FILE [--port N] [--address-file FILE]\n";

struct Arguments {
  std::string examples;
  std::string log;
  std::string address_file;
  int port = 0;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--examples") {
      args.examples = value;
    } else if (name == "--log") {
      args.log = value;
    } else if (name == "--address-file") {
      args.address_file = value;
    } else if (name == "--port") {
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), args.port);
      if (error != std::errc() || end != value.data() + value.size() || args.port < 0 ||
          args.port > 65535) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || args.examples.empty() || args.log.empty()) return std::nullopt;
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> args = Parse(argc, argv);
  if (!args) {
    std::cerr << kUsage;
    return 2;
  }
  // The signals are waited for, never delivered; the portal also ends with whoever started it.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  try {
    kvad::support::SamplePortal portal(args->examples, args->log, args->port);
    if (!args->address_file.empty()) {
      // Written whole under another name first: a reader never sees half an address.
      const std::string temp = args->address_file + ".tmp";
      std::ofstream(temp) << portal.BaseUrl() << '\n';
      if (std::rename(temp.c_str(), args->address_file.c_str()) != 0) {
        std::cerr << "kvad-sample-portal: cannot write " << args->address_file << std::endl;
        return 1;
      }
    }
    std::cout << portal.BaseUrl() << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
  } catch (const std::exception& error) {
    std::cerr << "kvad-sample-portal: " << error.what() << std::endl;
    return 1;
  }
  return 0;
}
