# Two commands set everything up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
.PHONY: run test lint deps configure build bench asan screenshot clean run-server

JOBS ?= $(shell nproc)
# ON makes every compiler warning an error; CI (.ci/run) sets it, a player's build leaves it off.
ZORV_WERROR ?= OFF
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX"

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake --preset default -DZORV_WERROR=$(ZORV_WERROR) >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	@build/bin/zorv

# The backend server on a PostgreSQL cluster of its own (made on the first run, see tools/run-server.sh).
run-server: build
	@bash tools/run-server.sh

# The format check, the QML dependency check (a binding that reads a value for nothing, which the
# QML compiler drops), the QML drawing check (a picture drawn in code instead of the art's; the
# drawings that are no picture are listed in tools/qml-drawings-allowed.txt) and qmllint over every
# QML module; each fails on any finding (.qmllint.ini names the qmllint categories that are off,
# and why). All run, and -k 0 lists every module's findings, so one run shows everything to mend.
lint: build
	@status=0; \
	bash tools/check-format.sh || status=1; \
	python3 tools/check-qml-dependencies.py || status=1; \
	python3 tools/check-qml-drawings.py || status=1; \
	cmake --build --preset default -j $(JOBS) --target all_qmllint -- -k 0 || status=1; \
	exit $$status

test: lint
	@$(XVFB) ctest --preset default -j $(JOBS)

# Every Google Benchmark suite, then the backend's load, memory and stored-size runs (each starts a
# throwaway PostgreSQL cluster of its own; see the README's Benchmarks). A suite that fails fails the target,
# after the others have run.
bench: build
	@status=0; \
	for b in build/bin/bench_*; do [ -x "$$b" ] && { "$$b" || status=1; }; done; \
	build/bin/zorv_backend_load || status=1; \
	build/bin/zorv_backend_memory || status=1; \
	build/bin/zorv_backend_scale --store postgres || status=1; \
	build/bin/zorv_backend_scale --store sqlite || status=1; \
	exit $$status

# The sanitized tests run at the preset's 8 jobs, not one per core: fifteen sanitized screen tests
# at once on one Xvfb once left a test unable to reach the display.
asan: deps
	@cmake --preset asan -DZORV_WERROR=$(ZORV_WERROR) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@$(XVFB) ctest --preset asan

# make screenshot VIEW=RootView OUT=shot.png
screenshot: build
	@$(XVFB) build/bin/zorv_screenshot $(VIEW) $(or $(OUT),$(VIEW).png) --wired

clean:
	@rm -rf build build-asan
