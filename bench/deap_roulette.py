#!/usr/bin/env python3
"""The roulette run written with DEAP, like for like, beside gasort's headless run in one run.

The same algorithm as "do_Roulette" on 120 individuals, 99 cycles, "Mut.," on at intensity
100, force 1.1: individuals are permutations of 0 to 9 with gasort's penalty, made by 1000
random exchanges each; every cycle sorts the population by penalty (stably), computes the
cycle's statistics (best, mean, standard deviation, worst and how many share the best) with
DEAP's Statistics, mutates as many individuals as share the best penalty (one of places 2 to
POCET - 1, "Mutate2" with the chance of the intensity, "Mutate1" otherwise), sorts again and
breeds a new generation: min(POCET / 2, 63) pairs drawn by rank (weights 1.1^0 for the last
place growing towards the best, the unused elite slot and a second parent equal to the first
drawn again), each pair crossed at
one cut into two children by order crossover, and every old individual but the last six
removed as gasort's erase step removes them. The operators are registered in a DEAP toolbox and
individuals are DEAP's creator types with their fitness. Python's generator draws instead of
MT19937's, so the populations differ; the work per cycle is the same.

Both sides alternate, REPETITIONS times (5): one DEAP run (the process's CPU time over the 99
cycles, population made before the clock starts) and gasort_bench's BM_RouletteRun (CPU time
of one run, population made before). Prints per cycle, and DEAP / gasort as min, median and
max.

Usage: deap_roulette.py GASORT_BENCH [REPETITIONS]"""
import bisect
import json
import random
import statistics
import subprocess
import sys
import time

import numpy
from deap import base, creator, tools

COUNT = 120
CYCLES = 99
INTENSITY = 100
FORCE = 1.1
GENES = 10
SURVIVORS = 6


def penalty(individual):
    """Each ascending neighbour pair (I, I + 1) costs 10 + I."""
    return (sum(10 + i for i in range(GENES - 1) if individual[i + 1] > individual[i]),)


def shuffled(container):
    genes = list(range(GENES))
    for _ in range(1000):
        k = random.randrange(GENES)
        l = random.randrange(GENES)
        genes[k], genes[l] = genes[l], genes[k]
    return container(genes)


def mutate_exchange(individual):
    k = random.randrange(GENES)
    l = random.randrange(GENES)
    while l == k:
        l = random.randrange(GENES)
    individual[k], individual[l] = individual[l], individual[k]
    return (individual,)


def mutate_ring_reversal(individual):
    k = random.randrange(GENES)
    individual[:] = [individual[(k + GENES - 1 - i) % GENES] for i in range(GENES)]
    return (individual,)


def order_crossover(first, second):
    """Two children: the head 0..K of one parent, then the other's numbers not yet taken, in
    its order; one cut for both."""
    k = random.randrange(8)
    children = []
    for head, rest in ((first, second), (second, first)):
        genes = head[:k + 1]
        taken = set(genes)
        genes += [gene for gene in rest if gene not in taken]
        children.append(creator.Individual(genes))
    return children


class RankWeights:
    """Rank selection over the places 0 (gasort's elite slot) to POCET, weight force^0 for the
    last place growing towards the best; the cumulative weights kept per population size, as
    gasort keeps its draws per count."""

    def __init__(self, force):
        self.force = force
        self.kept = {}

    def draw(self, size):
        cumulative = self.kept.get(size)
        if cumulative is None:
            weights = [self.force ** (size - place) for place in range(size + 1)]
            cumulative = list(numpy.cumsum(weights))
            self.kept[size] = cumulative
        return bisect.bisect_right(cumulative, random.random() * cumulative[-1])


def select_rank_pair(population, ranks):
    """Two different places; the elite slot, unused without elitism, is drawn again."""
    size = len(population)
    first = ranks.draw(size)
    while first == 0:
        first = ranks.draw(size)
    second = ranks.draw(size)
    while second == first or second == 0:
        second = ranks.draw(size)
    return population[second - 1], population[first - 1]


def erase_front(population, erased):
    """Each removal fills its place with the last individual of the moment."""
    for place in range(erased):
        last = population.pop()
        if place < len(population):
            population[place] = last


def toolbox_of():
    creator.create("FitnessMin", base.Fitness, weights=(-1.0,))
    creator.create("Individual", list, fitness=creator.FitnessMin)
    toolbox = base.Toolbox()
    toolbox.register("individual", shuffled, creator.Individual)
    toolbox.register("population", tools.initRepeat, list, toolbox.individual)
    toolbox.register("evaluate", penalty)
    toolbox.register("mate", order_crossover)
    toolbox.register("mutate1", mutate_exchange)
    toolbox.register("mutate2", mutate_ring_reversal)
    toolbox.register("select", select_rank_pair, ranks=RankWeights(FORCE))
    stats = tools.Statistics(key=lambda individual: individual.fitness.values[0])
    stats.register("best", numpy.min)
    stats.register("mean", numpy.mean)
    stats.register("std", numpy.std)
    stats.register("worst", numpy.max)
    return toolbox, stats


def evaluate(toolbox, individual):
    individual.fitness.values = toolbox.evaluate(individual)


def cycle(toolbox, stats, population):
    population.sort(key=lambda individual: individual.fitness.values[0])
    record = stats.compile(population)
    best = record["best"]
    shared = sum(1 for individual in population if individual.fitness.values[0] == best)
    for _ in range(round(INTENSITY * shared / 100)):
        chosen = population[random.randrange(1, len(population) - 1)]
        if random.randrange(100) < INTENSITY:
            toolbox.mutate2(chosen)
        else:
            toolbox.mutate1(chosen)
        evaluate(toolbox, chosen)
    population.sort(key=lambda individual: individual.fitness.values[0])
    pairs = min(len(population) // 2, 63)
    old = len(population)
    for _ in range(pairs):
        for child in toolbox.mate(*toolbox.select(population)):
            evaluate(toolbox, child)
            population.append(child)
    erased = min(old, len(population) - SURVIVORS)
    if erased >= 2:
        erase_front(population, erased)
    return record


def deap_run(toolbox, stats):
    """CPU seconds of one run of CYCLES cycles on a new population."""
    population = toolbox.population(n=COUNT)
    for individual in population:
        evaluate(toolbox, individual)
    start = time.process_time()
    for _ in range(CYCLES):
        cycle(toolbox, stats, population)
    took = time.process_time() - start
    assert len(population) == COUNT
    return took


def gasort_run(bench):
    out = subprocess.run([bench, "--benchmark_filter=^BM_RouletteRun$", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    run = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"][0]
    return run["cpu_time"] / 1e3  # seconds per run


def spread(values):
    return f"{min(values):.4g} / {statistics.median(values):.4g} / {max(values):.4g}"


def main():
    bench = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    random.seed(0)
    toolbox, stats = toolbox_of()
    deap, native = [], []
    for _ in range(repetitions):
        deap.append(deap_run(toolbox, stats) / CYCLES * 1e6)
        native.append(gasort_run(bench) / CYCLES * 1e6)
    ratios = [d / n for d, n in zip(deap, native)]
    print(f"roulette cycle, {COUNT} individuals, min / median / max of {repetitions}:")
    print(f"  DEAP {spread(deap)} us")
    print(f"  gasort (BM_RouletteRun / {CYCLES}) {spread(native)} us")
    print(f"  DEAP / gasort {spread(ratios)} x")


if __name__ == "__main__":
    main()
