# Glossaroo Rado: `make run` builds and starts the program on its shipped
# notebook; `make test` builds and runs every test. Both install what is
# missing first (Debian 12). `make test-sanitize` builds the program and its
# tests again, in their own folder, under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test there.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= 2
# Where make install puts the program (the words always go to ~/.local/share/glossaroo-rado).
PREFIX ?= $(HOME)/.local

.PHONY: deps configure build run test test-sanitize bench screenshots install uninstall clean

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

# -O1 with line tables only (-g1) keeps the sanitized build and run quick
# enough for every CI run while reports still name file and line; the
# benchmarks are left out (they measure the plain build).
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
	  -DGLOSSAROO_SANITIZE=ON -DGLOSSAROO_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS)

bench: configure
	@cmake --build $(BUILD) -j$(JOBS)
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && echo "== $$(basename $$b)" && "$$b"; done; true

# Brings resources/translations/*.ts up to date with the texts in the sources
# (new texts come in unfinished, for the translator to fill in).
update-translations: configure
	@cmake --build $(BUILD) --target update_translations

screenshots: build
	@bash scripts/screenshots $(BUILD)

install: build
	@bash scripts/install install $(BUILD) $(PREFIX)

uninstall:
	@bash scripts/install uninstall $(PREFIX)

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
