# A thin layer over CMake. Every target first installs the Debian packages that it lacks.

BUILDS := x86_64 i386
LIBRARY := Libraries/ImageFormats/sint8_rgba
SOURCES = $(shell find include src host examples tests bench -name '*.h' -o -name '*.cpp')

BUILD_PACKAGES := clang cmake ninja-build binutils g++-multilib
TEST_PACKAGES := $(BUILD_PACKAGES) googletest qemu-user

WERROR ?= OFF
JOBS ?= $(shell nproc)

# $(call build,FOLDER,TARGET,OPTIONS): the folder's name tells its word size and its sanitizers.
define build
cmake -S . -B build/$1 -G Ninja --log-level=WARNING $3 \
  -DCMAKE_CXX_FLAGS="$(if $(findstring i386,$1),-m32,-m64) $(CXXFLAGS)" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) \
  -DSINT8_RGBA_SANITIZE=$(if $(findstring sanitized,$1),ON,OFF)
cmake --build build/$1 -j $(JOBS) --target $2

endef

# $(call test,FOLDER,SELECTION)
define test
$(call build,$1,all,-DSINT8_RGBA_TESTS=ON)
ctest --test-dir build/$1 -j $(JOBS) --output-on-failure --no-tests=error $2

endef

.PHONY: all demo test test-emulated test-sanitized bench format check-format tidy clean
.NOTPARALLEL:

all:
	@scripts/install-packages $(BUILD_PACKAGES)
	$(foreach b,$(BUILDS),$(call build,$b,sint8_rgba))

demo:
	@scripts/install-packages $(BUILD_PACKAGES)
	$(call build,x86_64,demo)
	build/x86_64/examples/demo build/x86_64/$(LIBRARY)

test:
	@scripts/install-packages $(TEST_PACKAGES)
	$(foreach b,$(BUILDS),$(call test,$b,-LE emulated))

# Each level on the oldest processor that has it.
test-emulated:
	@scripts/install-packages $(TEST_PACKAGES)
	$(foreach b,$(BUILDS),$(call test,$b,-L emulated))

test-sanitized:
	@scripts/install-packages $(TEST_PACKAGES) libclang-rt-dev
	$(foreach b,$(BUILDS),$(call test,$b-sanitized))

# FILTER is a regular expression on the names; SECONDS_EACH is how long to run each benchmark.
FILTER ?= .
SECONDS_EACH ?= 0.1
bench:
	@scripts/install-packages $(BUILD_PACKAGES) libbenchmark-dev
	$(call build,x86_64,bench,-DSINT8_RGBA_BENCH=ON)
	build/x86_64/bench/bench --benchmark_filter='$(FILTER)' --benchmark_min_time=$(SECONDS_EACH)

format:
	@scripts/install-packages clang-format-14
	@clang-format-14 -i $(SOURCES)

check-format:
	@scripts/install-packages clang-format-14
	@clang-format-14 --dry-run -Werror $(SOURCES)

tidy:
	@scripts/install-packages $(TEST_PACKAGES) libbenchmark-dev clang-tidy-14
	$(call build,x86_64,sint8_rgba,-DSINT8_RGBA_TESTS=ON -DSINT8_RGBA_BENCH=ON)
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $(JOBS) clang-tidy-14 --quiet -p build/x86_64

clean:
	rm -rf build
