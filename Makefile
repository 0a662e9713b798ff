# make run   - install what is missing, build the player and the stand-in service only, start
#              both (ARGS="--ui windows" passes flags to the player, PORT=N moves the service)
# make test  - install what is missing, build, run every test
# make bench - build the release preset and run the benchmarks
JOBS ?= $(shell nproc)
PORT ?= 8765
ARGS ?=

.PHONY: deps build release test run bench sanitize clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset debug -j $(JOBS)

sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

run: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS) --target zeltor zeltor-service
	@scripts/run-app build/debug $(PORT) $(ARGS)

# Every program runs; each prints its figures beside their bounds and fails when one is
# over (or its frames were not drawn); the programs that failed are named at the end.
bench: release
	@failed=""; for b in build/release/bench/bench_*; do echo "== $$b"; $$b || failed="$$failed $$(basename $$b)"; done; \
	python3 bench/json_vs_python.py build/release/bench/bench_json_read || failed="$$failed json_vs_python"; \
	if [ -n "$$failed" ]; then echo "benchmarks over their bounds or failed:$$failed"; exit 1; fi

clean:
	rm -rf build
