#!/usr/bin/env bash
# Installs every Debian package the game, its tools, tests and benchmarks need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config clang lld libclang-rt-14-dev \
  nlohmann-json3-dev libfreetype-dev libbox2d-dev \
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev \
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev \
  fonts-wqy-microhei \
  libbullet-dev librecast-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  openjdk-17-jdk-headless libplist-dev \
  xvfb xauth >/dev/null
