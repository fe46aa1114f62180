# Glossaroo Rado: `make run` builds and starts the program on its shipped
# notebook; `make test` builds and runs every test. Both install what is
# missing first (Debian 12).
BUILD ?= build
JOBS ?= 2

.PHONY: deps configure build run test bench screenshots install clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@$(BUILD)/program/glossaroo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: configure
	@cmake --build $(BUILD) -j$(JOBS)
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && echo "== $$(basename $$b)" && "$$b"; done; true

screenshots: build
	@bash scripts/screenshots $(BUILD)

install: build
	@bash scripts/install-user $(BUILD)

clean:
	@rm -rf $(BUILD)
