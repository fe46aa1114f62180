# Glossaroo Rado: `make run` builds and starts the program on its shipped
# notebook; `make test` builds and runs every test. Both install what is
# missing first (Debian 12).
BUILD ?= build
JOBS ?= 2
# Where make install puts the program (the words always go to ~/.local/share/glossaroo-rado).
PREFIX ?= $(HOME)/.local

.PHONY: deps configure build run test bench screenshots install uninstall clean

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
	@rm -rf $(BUILD)
