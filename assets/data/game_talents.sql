-- City talents. Chains 0->1, 2->3, 4->5, 6->7: the first of each chain starts available
-- (save.db), buying it makes the next one available. A talent is paid in coins when expend_coin
-- is not 0, otherwise in diamonds. The first of each chain costs coins a player has after two or
-- three cities; the second costs diamonds, which come slowly (cities and tasks), so it is a
-- mid-campaign choice.

INSERT INTO talent_city (talent_id, expend_coin, expend_diamond, next_talent, description_en, description_cn) VALUES
(0, 1500,  0,  1, 'Recruit with 20% less cost: every hero paid in coins costs a fifth less.',
                  '招募费用减少20%：所有以金币支付的英雄便宜五分之一。'),
(1,    0, 20, -1, 'Search again in recruit sites: once a month, list new offers at the chosen site for free.',
                  '招募所再次搜索：每月一次，在所选招募所免费刷新英雄。'),
(2, 1200,  0,  3, '10% EXP Incr. for battle: conquering a city gives 10% more experience.',
                  '战斗经验增加10%：攻占城市获得的经验增加10%。'),
(3,    0, 25, -1, 'Conquer land with 20% less cost: attacking a city costs a fifth less coins.',
                  '攻占土地费用减少20%：攻打城市花费的金币减少五分之一。'),
(4,  800,  0,  5, 'Union Territory revenue increase of 50%: the city report counts your territory at its full worth.',
                  '联盟领地收入增加50%：城市报告按领地的全部价值计算。'),
(5,    0, 30, -1, 'Siege warfare reward increase 40%: conquering a city pays 40% more coins.',
                  '攻城战奖励增加40%：攻占城市获得的金币增加40%。'),
(6, 2000,  0,  7, 'Unlock tasks of Prometheus: the titan offers his own tasks, fought against rebel heroes.',
                  '解锁普罗米修斯任务：泰坦发布他自己的任务，对手是叛变的英雄。'),
(7,    0, 40, -1, 'To complete more tasks: every god offers five tasks a month instead of three.',
                  '完成更多任务：每位神明每月提供五个任务，而不是三个。');
